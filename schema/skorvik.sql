-- The delivered database: every table and saved query of the program, and the
-- one row of 選手 for everybody. The program creates no table or query; it only
-- appends, reads, edits and deletes rows. The build step make_database creates
-- the file from this text through the database layer (src/platform/db), whose
-- collation JET and aggregate First the texts below may use.
--
-- Names keep the spellings the program's readers and writers use (ｹﾞｰﾑ, 優Ｐ,
-- ゲーム in フレーム ...); the layer matches every name without regard to case and
-- to full-width or half-width characters, so 優p, st平均 or スペアミス reach them.
--
-- Text comparison: every text column is declared COLLATE JET, which compares
-- texts without regard to trailing blanks and to letter case, as the original
-- engine did. So 入賞 = '１着' finds the stored "１着  ", and a player name
-- stored in its ten-character form (blank-padded by the data files) equals the
-- name typed in a registry. Full-width and half-width letters in values are
-- different texts.
--
-- Column types give the ranges the layer holds values to: SMALLINT 16 bits,
-- TINYINT 0..255, INTEGER and LONG 32 bits, TEXT(n) at most n characters,
-- DATE a date stored as yyyy-MM-dd. A value outside them is refused.
-- Counters (INTEGER PRIMARY KEY AUTOINCREMENT) are numbered by the engine when
-- a row is appended without them and are never reused.

-- ---- players, seasons, venues, handicaps ---------------------------------

-- One row per player; the first two columns are read by position.
CREATE TABLE 選手 (
    選手ID SMALLINT NOT NULL PRIMARY KEY,
    選手名 TEXT(50) COLLATE JET,
    初参加 TEXT(50) COLLATE JET,
    誕生日 TEXT(50) COLLATE JET,
    アドレス TEXT(255) COLLATE JET,
    本名 TEXT(50) COLLATE JET
);

CREATE TABLE シーズン (
    シーズンID INTEGER PRIMARY KEY AUTOINCREMENT CHECK (シーズンID BETWEEN -32768 AND 32767),
    シーズン時期 TEXT(50) COLLATE JET,
    シーズン名 TEXT(50) COLLATE JET
);

-- The night and the data files hold a venue in one byte.
CREATE TABLE 会場 (
    会場ID INTEGER PRIMARY KEY AUTOINCREMENT CHECK (会場ID BETWEEN 0 AND 255),
    会場名 TEXT(50) COLLATE JET
);

-- Season handicaps. A row for a player who does not exist is refused; the
-- rows of a deleted player go with him, and a changed player ID follows.
CREATE TABLE ハンデ (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    選手ID SMALLINT NOT NULL REFERENCES 選手 (選手ID) ON UPDATE CASCADE ON DELETE CASCADE,
    シーズンID SMALLINT,
    ハンデ SMALLINT
);
CREATE INDEX ハンデ_選手 ON ハンデ (選手ID, シーズンID);

-- ---- nights and games ----------------------------------------------------
-- One player-game is three rows with one ID, in マーク, フレーム and データ項目.
-- Each table numbers its ID itself; the night's save appends the three rows of
-- a game one after another in one transaction, so the three counters stay in
-- step. A writer may also give the ID of the マーク row to the other two.

CREATE TABLE 試合 (
    試合ID LONG NOT NULL PRIMARY KEY,
    シーズンID SMALLINT,
    試合 SMALLINT,
    １着ID SMALLINT,
    S10 SMALLINT,
    競技点 SMALLINT,
    試合日 DATE
);
CREATE INDEX 試合_シーズン ON 試合 (シーズンID, 試合);

CREATE TABLE データ項目 (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    選手ID SMALLINT,
    試合ID LONG,
    ｹﾞｰﾑ SMALLINT,
    優Ｐ SMALLINT,
    上位 SMALLINT,
    S10 SMALLINT,
    ST SMALLINT,
    SP SMALLINT,
    SPF SMALLINT,
    ｽﾌﾟﾘｯﾄ SMALLINT,
    当日 SMALLINT,
    入賞 TEXT(4) COLLATE JET,
    競技点 SMALLINT,
    HCP SMALLINT,
    人数 SMALLINT,
    順位 SMALLINT,
    試合日 DATE,
    会場ID TINYINT
);
-- The statistics of the standings and the individual records group a
-- player's games (by player, by player and night) or a night's games; each
-- of the two indexes holds every column those statistics sum, so that they
-- are read from the index alone. The night's index also gives the score
-- book's order (night, game) without sorting the whole history.
CREATE INDEX データ項目_選手 ON データ項目 (選手ID, 試合ID, 優Ｐ, 上位, S10, ST, SP, SPF, 試合日);
CREATE INDEX データ項目_試合 ON データ項目 (試合ID, ｹﾞｰﾑ, 選手ID, 優Ｐ, 上位, S10, ST, SP, SPF);
-- The individual records list everybody's games by scratch score, by score
-- with handicap, by strikes and by spares, best first (equal ones by match,
-- then by ID): read in these orders, the first screen of a long history's
-- list needs no sort of every game.
CREATE INDEX データ項目_素点 ON データ項目 (S10 DESC);
CREATE INDEX データ項目_競技点 ON データ項目 (競技点 DESC);
CREATE INDEX データ項目_ST ON データ項目 (ST DESC, 試合ID);
CREATE INDEX データ項目_SP ON データ項目 (SP DESC, 試合ID);

CREATE TABLE マーク (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    選手ID SMALLINT,
    試合ID LONG,
    ｹﾞｰﾑ SMALLINT,
    S1 SMALLINT,
    S2 SMALLINT,
    S3 SMALLINT,
    S4 SMALLINT,
    S5 SMALLINT,
    S6 SMALLINT,
    S7 SMALLINT,
    S8 SMALLINT,
    S9 SMALLINT,
    S10 SMALLINT,
    M11 TEXT(2) COLLATE JET,
    M12 TEXT(2) COLLATE JET,
    M21 TEXT(2) COLLATE JET,
    M22 TEXT(2) COLLATE JET,
    M31 TEXT(2) COLLATE JET,
    M32 TEXT(2) COLLATE JET,
    M41 TEXT(2) COLLATE JET,
    M42 TEXT(2) COLLATE JET,
    M51 TEXT(2) COLLATE JET,
    M52 TEXT(2) COLLATE JET,
    M61 TEXT(2) COLLATE JET,
    M62 TEXT(2) COLLATE JET,
    M71 TEXT(2) COLLATE JET,
    M72 TEXT(2) COLLATE JET,
    M81 TEXT(2) COLLATE JET,
    M82 TEXT(2) COLLATE JET,
    M91 TEXT(2) COLLATE JET,
    M92 TEXT(2) COLLATE JET,
    M01 TEXT(2) COLLATE JET,
    M02 TEXT(2) COLLATE JET,
    M03 TEXT(2) COLLATE JET
);
CREATE INDEX マーク_試合 ON マーク (試合ID);

-- Read by position: ID, 選手ID, 試合ID, ゲーム, 21 mark codes, 21 pin masks.
-- Its presence marks a database of the current layout.
CREATE TABLE フレーム (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    選手ID SMALLINT,
    試合ID LONG,
    ゲーム SMALLINT,
    Flms11 SMALLINT,
    Flms12 SMALLINT,
    Flms21 SMALLINT,
    Flms22 SMALLINT,
    Flms31 SMALLINT,
    Flms32 SMALLINT,
    Flms41 SMALLINT,
    Flms42 SMALLINT,
    Flms51 SMALLINT,
    Flms52 SMALLINT,
    Flms61 SMALLINT,
    Flms62 SMALLINT,
    Flms71 SMALLINT,
    Flms72 SMALLINT,
    Flms81 SMALLINT,
    Flms82 SMALLINT,
    Flms91 SMALLINT,
    Flms92 SMALLINT,
    Flms01 SMALLINT,
    Flms02 SMALLINT,
    Flms03 SMALLINT,
    pin11 SMALLINT,
    pin12 SMALLINT,
    pin21 SMALLINT,
    pin22 SMALLINT,
    pin31 SMALLINT,
    pin32 SMALLINT,
    pin41 SMALLINT,
    pin42 SMALLINT,
    pin51 SMALLINT,
    pin52 SMALLINT,
    pin61 SMALLINT,
    pin62 SMALLINT,
    pin71 SMALLINT,
    pin72 SMALLINT,
    pin81 SMALLINT,
    pin82 SMALLINT,
    pin91 SMALLINT,
    pin92 SMALLINT,
    pin01 SMALLINT,
    pin02 SMALLINT,
    pin03 SMALLINT
);

-- A deleted game (score book, score editor) leaves no frame row behind.
CREATE TRIGGER データ項目_削除 AFTER DELETE ON データ項目
BEGIN
    DELETE FROM フレーム WHERE ID = OLD.ID;
END;

-- The three rows of a game agree on its player, night, game number and
-- scratch score: an edit of データ項目 (the score book edits through its list)
-- carries into the game's マーク and フレーム rows.
CREATE TRIGGER データ項目_編集 AFTER UPDATE OF 選手ID, 試合ID, ｹﾞｰﾑ ON データ項目
BEGIN
    UPDATE マーク SET 選手ID = NEW.選手ID, 試合ID = NEW.試合ID, ｹﾞｰﾑ = NEW.ｹﾞｰﾑ WHERE ID = NEW.ID;
    UPDATE フレーム SET 選手ID = NEW.選手ID, 試合ID = NEW.試合ID, ゲーム = NEW.ｹﾞｰﾑ WHERE ID = NEW.ID;
END;
CREATE TRIGGER データ項目_素点 AFTER UPDATE OF S10 ON データ項目
BEGIN
    UPDATE マーク SET S10 = NEW.S10 WHERE ID = NEW.ID;
END;

-- Each player's career totals over his stored games, kept by the triggers
-- below whenever a game row is appended, edited or deleted: the same sums as
-- 通算成績 (games, upper halves, points, strikes, spares, pins), read by the
-- night's save for the career records it announces without summing every
-- game of a long career. A game row without a player counts for nobody.
CREATE TABLE 通算集計 (
    選手ID SMALLINT NOT NULL PRIMARY KEY,
    ゲーム LONG NOT NULL DEFAULT 0,
    上位 LONG NOT NULL DEFAULT 0,
    優Ｐ計 LONG NOT NULL DEFAULT 0,
    ST LONG NOT NULL DEFAULT 0,
    スペア LONG NOT NULL DEFAULT 0,
    合計点 LONG NOT NULL DEFAULT 0
);
CREATE TRIGGER 通算集計_追加 AFTER INSERT ON データ項目 WHEN NEW.選手ID IS NOT NULL
BEGIN
    INSERT INTO 通算集計 (選手ID, ゲーム, 上位, 優Ｐ計, ST, スペア, 合計点)
    VALUES (NEW.選手ID, 1, coalesce(NEW.上位, 0), coalesce(NEW.優Ｐ, 0), coalesce(NEW.ST, 0), coalesce(NEW.SP, 0),
            coalesce(NEW.S10, 0))
    ON CONFLICT (選手ID) DO UPDATE SET ゲーム = ゲーム + 1, 上位 = 上位 + excluded.上位, 優Ｐ計 = 優Ｐ計 + excluded.優Ｐ計,
        ST = ST + excluded.ST, スペア = スペア + excluded.スペア, 合計点 = 合計点 + excluded.合計点;
END;
CREATE TRIGGER 通算集計_削除 AFTER DELETE ON データ項目 WHEN OLD.選手ID IS NOT NULL
BEGIN
    UPDATE 通算集計 SET ゲーム = ゲーム - 1, 上位 = 上位 - coalesce(OLD.上位, 0), 優Ｐ計 = 優Ｐ計 - coalesce(OLD.優Ｐ, 0),
        ST = ST - coalesce(OLD.ST, 0), スペア = スペア - coalesce(OLD.SP, 0), 合計点 = 合計点 - coalesce(OLD.S10, 0)
    WHERE 選手ID = OLD.選手ID;
END;
CREATE TRIGGER 通算集計_編集 AFTER UPDATE OF 選手ID, 上位, 優Ｐ, ST, SP, S10 ON データ項目
BEGIN
    UPDATE 通算集計 SET ゲーム = ゲーム - 1, 上位 = 上位 - coalesce(OLD.上位, 0), 優Ｐ計 = 優Ｐ計 - coalesce(OLD.優Ｐ, 0),
        ST = ST - coalesce(OLD.ST, 0), スペア = スペア - coalesce(OLD.SP, 0), 合計点 = 合計点 - coalesce(OLD.S10, 0)
    WHERE 選手ID = OLD.選手ID;
    INSERT INTO 通算集計 (選手ID, ゲーム, 上位, 優Ｐ計, ST, スペア, 合計点)
    SELECT NEW.選手ID, 1, coalesce(NEW.上位, 0), coalesce(NEW.優Ｐ, 0), coalesce(NEW.ST, 0), coalesce(NEW.SP, 0),
        coalesce(NEW.S10, 0)
    WHERE NEW.選手ID IS NOT NULL
    ON CONFLICT (選手ID) DO UPDATE SET ゲーム = ゲーム + 1, 上位 = 上位 + excluded.上位, 優Ｐ計 = 優Ｐ計 + excluded.優Ｐ計,
        ST = ST + excluded.ST, スペア = スペア + excluded.スペア, 合計点 = 合計点 + excluded.合計点;
END;

-- ---- saved queries --------------------------------------------------------
-- Columns named __key:<table> carry the key of the row of that table; the
-- layer hides them and writes edits, appends and deletes through them.

-- Seasons, newest first; a row appended with its name only adds a season.
CREATE VIEW シーズン降順 AS
SELECT シーズン.シーズンID AS シーズンID, シーズン.シーズン時期 AS シーズン時期, シーズン.シーズン名 AS シーズン名,
    シーズン.シーズンID AS "__key:シーズン"
FROM シーズン
ORDER BY シーズン.シーズンID DESC;

-- One row per handicap row; editing ハンデ edits it, a row appended with
-- シーズンID, 選手ID and ハンデ adds one, deleting a row deletes it.
CREATE VIEW 選手名とHDCP AS
SELECT ハンデ.ID AS ID, ハンデ.シーズンID AS シーズンID, シーズン.シーズン時期 AS シーズン時期,
    ハンデ.選手ID AS 選手ID, 選手.選手名 AS 選手名, ハンデ.ハンデ AS ハンデ,
    ハンデ.ID AS "__key:ハンデ", シーズン.シーズンID AS "__key:シーズン", 選手.選手ID AS "__key:選手"
FROM ハンデ
    LEFT JOIN シーズン ON シーズン.シーズンID = ハンデ.シーズンID
    LEFT JOIN 選手 ON 選手.選手ID = ハンデ.選手ID
ORDER BY ハンデ.シーズンID, ハンデ.選手ID, ハンデ.ID;

-- Every player at least once, with each of his handicap rows (Null season and
-- handicap when he has none). Read and appended by position: a row of the four
-- values registers the player in 選手 and his handicap in ハンデ in one step.
CREATE VIEW 他データ読み込み用ダイナ AS
SELECT 選手.選手ID AS 選手ID, 選手.選手名 AS 選手名, ハンデ.シーズンID AS シーズンID, ハンデ.ハンデ AS ハンデ,
    選手.選手ID AS "__key:選手", ハンデ.ID AS "__key:ハンデ"
FROM 選手
    LEFT JOIN ハンデ ON 選手.選手ID = ハンデ.選手ID
ORDER BY 選手.選手ID, ハンデ.シーズンID, ハンデ.ID;

-- Standings statistics over the game rows of a group. スペア率 adds 0.000001 to
-- its divisor so that a group without spares and misses gives 0. The
-- standings come by points, then average, highest first.

-- One row per player over every stored game.
CREATE VIEW 通算成績 AS
SELECT データ項目.選手ID AS 選手ID, 選手.選手名 AS 選手名,
    Count(*) AS ゲーム,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    LEFT JOIN 選手 ON 選手.選手ID = データ項目.選手ID
GROUP BY データ項目.選手ID
ORDER BY 優Ｐ計 DESC, 平均点 DESC, データ項目.選手ID;

-- One row per season and player (games of a stored night only).
CREATE VIEW シーズン成績２ AS
SELECT 試合.シーズンID AS シーズンID, データ項目.選手ID AS 選手ID, 選手.選手名 AS 選手名,
    Count(*) AS ゲーム,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    INNER JOIN 試合 ON 試合.試合ID = データ項目.試合ID
    LEFT JOIN 選手 ON 選手.選手ID = データ項目.選手ID
GROUP BY 試合.シーズンID, データ項目.選手ID
ORDER BY 試合.シーズンID, 優Ｐ計 DESC, 平均点 DESC, データ項目.選手ID;

-- One row per player and season, seasons ascending.
CREATE VIEW 選手別成績２ AS
SELECT データ項目.選手ID AS 選手ID, 試合.シーズンID AS シーズンID,
    Count(*) AS ゲーム数,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    INNER JOIN 試合 ON 試合.試合ID = データ項目.試合ID
GROUP BY データ項目.選手ID, 試合.シーズンID
ORDER BY データ項目.選手ID, 試合.シーズンID;

-- One row per season for all players together.
CREATE VIEW 全選手成績２ AS
SELECT 試合.シーズンID AS シーズンID,
    Count(*) AS ゲーム数,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    INNER JOIN 試合 ON 試合.試合ID = データ項目.試合ID
GROUP BY 試合.シーズンID
ORDER BY 試合.シーズンID;

-- One row per player over his whole career; シーズンID holds the number of
-- seasons he played in.
CREATE VIEW 選手別通算成績２ AS
SELECT データ項目.選手ID AS 選手ID, Count(DISTINCT 試合.シーズンID) AS シーズンID,
    Count(*) AS ゲーム数,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID
GROUP BY データ項目.選手ID
ORDER BY データ項目.選手ID;

-- One row for everybody over every stored game; シーズンID holds the number of seasons.
CREATE VIEW 全選手通算成績２ AS
SELECT Count(DISTINCT 試合.シーズンID) AS シーズンID,
    Count(*) AS ゲーム数,
    Sum(データ項目.優Ｐ) AS 優Ｐ計,
    Sum(データ項目.上位) AS 上位,
    Avg(データ項目.上位) AS 上位率,
    Sum(データ項目.S10) AS 合計点,
    Avg(データ項目.S10) AS 平均点,
    Sum(データ項目.ST) AS ST,
    Avg(データ項目.ST) AS ST平均,
    Sum(データ項目.SP) AS スペア,
    Sum(データ項目.SPF) AS ｽﾍﾟｱﾐｽ,
    Sum(データ項目.SP) * 1.0 / (Sum(データ項目.SP) + Sum(データ項目.SPF) + 0.000001) AS スペア率
FROM データ項目
    LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID;

-- Every stored player-game with the season of its night.
CREATE VIEW 多シーズン成績の元 AS
SELECT 試合.シーズンID AS シーズンID, データ項目.選手ID AS 選手ID, データ項目.試合ID AS 試合ID,
    データ項目.ｹﾞｰﾑ AS ｹﾞｰﾑ, データ項目.優Ｐ AS 優Ｐ, データ項目.上位 AS 上位, データ項目.S10 AS S10,
    データ項目.ST AS ST, データ項目.SP AS SP, データ項目.SPF AS SPF
FROM データ項目
    LEFT JOIN 試合 ON 試合.試合ID = データ項目.試合ID
ORDER BY データ項目.ID;

-- Every stored player-game with its marks and names, by season, match number
-- and game: the rows the score book lists.
CREATE VIEW スコアブック AS
SELECT データ項目.選手ID AS 選手ID, 試合.シーズンID AS シーズンID, データ項目.試合ID AS 試合ID,
    選手.選手名 AS 選手名, シーズン.シーズン名 AS シーズン名, 試合.試合 AS 試合, データ項目.ｹﾞｰﾑ AS ゲーム,
    データ項目.入賞 AS 入賞, データ項目.優Ｐ AS 優Ｐ, データ項目.S10 AS S10, データ項目.競技点 AS 競技点,
    マーク.M11, マーク.M12, マーク.M21, マーク.M22, マーク.M31, マーク.M32, マーク.M41, マーク.M42, マーク.M51, マーク.M52, マーク.M61, マーク.M62, マーク.M71, マーク.M72, マーク.M81, マーク.M82, マーク.M91, マーク.M92, マーク.M01, マーク.M02, マーク.M03,
    マーク.S1, マーク.S2, マーク.S3, マーク.S4, マーク.S5, マーク.S6, マーク.S7, マーク.S8, マーク.S9,
    データ項目.試合日 AS 試合日, 会場.会場名 AS 会場名, データ項目.ID AS ID
FROM データ項目
    INNER JOIN マーク ON マーク.ID = データ項目.ID
    INNER JOIN 選手 ON 選手.選手ID = データ項目.選手ID
    INNER JOIN 試合 ON 試合.試合ID = データ項目.試合ID
    LEFT JOIN シーズン ON シーズン.シーズンID = 試合.シーズンID
    LEFT JOIN 会場 ON 会場.会場ID = データ項目.会場ID
ORDER BY 試合.シーズンID, 試合.試合, データ項目.ｹﾞｰﾑ, データ項目.ID;

-- One row per player and night. ST最大 and SP最大 hold strikes and spares per
-- game of the night, as their captions "ST/G" and "SP/G" announce.
CREATE VIEW ＿各試合のデータ項目統計 AS
SELECT 選手.選手名 AS 選手名, データ項目.試合日 AS 試合日, Count(*) AS Ｇ数, Sum(データ項目.上位) AS 上位計,
    Sum(データ項目.S10) AS 得点計, Max(データ項目.S10) AS 最高点, Sum(データ項目.ST) AS ST計,
    Avg(データ項目.ST) AS ST最大, Sum(データ項目.SP) AS SP計, Avg(データ項目.SP) AS SP最大,
    データ項目.試合ID AS 試合ID, データ項目.選手ID AS 選手ID
FROM データ項目
    LEFT JOIN 選手 ON 選手.選手ID = データ項目.選手ID
GROUP BY データ項目.選手ID, データ項目.試合ID
ORDER BY データ項目.試合ID, データ項目.選手ID;

-- ---- what the query planner assumes ----------------------------------------
-- SQLite chooses how to carry out a statement from the number of rows it
-- expects in each table and behind each index value. A new database is empty,
-- so it is given the proportions of a club with twenty years of nights
-- (1,000 nights, 36 players with 4 games each): with them the score book
-- starts from the nights in season order, a season's standings from its
-- nights, and a player's lists from his games, on a young club as on an old
-- one. Running ANALYZE on a database replaces them by its own counts.
ANALYZE sqlite_master;
DELETE FROM sqlite_stat1;
INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES
    ('選手', 'sqlite_autoindex_選手_1', '100 1'),
    ('シーズン', NULL, '20'),
    ('会場', NULL, '3'),
    ('ハンデ', 'ハンデ_選手', '1200 12 1'),
    ('試合', '試合_シーズン', '1000 50 1'),
    ('試合', 'sqlite_autoindex_試合_1', '1000 1'),
    ('データ項目', 'データ項目_選手', '144000 1800 4 4 3 1 1 1 1 1'),
    ('データ項目', 'データ項目_試合', '144000 144 36 1 1 1 1 1 1 1'),
    ('データ項目', 'データ項目_素点', '144000 700'),
    ('データ項目', 'データ項目_競技点', '144000 640'),
    ('データ項目', 'データ項目_ST', '144000 11000 16'),
    ('データ項目', 'データ項目_SP', '144000 13000 16'),
    ('マーク', 'マーク_試合', '144000 144'),
    ('フレーム', NULL, '144000');

-- ---- delivered rows ---------------------------------------------------------

-- Everybody (with an ideographic space), the first row in 選手ID order.
INSERT INTO 選手 (選手ID, 選手名) VALUES (0, '全　員');
