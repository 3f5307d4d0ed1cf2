-- The delivered database: tables and saved queries. Filled in by the engine work.
CREATE TABLE フレーム (ID INTEGER PRIMARY KEY AUTOINCREMENT);
