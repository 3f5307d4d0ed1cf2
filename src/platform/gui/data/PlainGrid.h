#pragma once
// The plain grid of texts (the lineup's grid): fixed header rows and columns
// drawn as buttons, a current cell (Row, Col) that code may put anywhere, the
// header cells included, and a highlighted selection of cells that is set
// apart from the current cell. A click on a non-fixed cell makes it current
// and selects it alone; the arrow keys move the current cell over the
// non-fixed cells the same way.
#include <QString>
#include <QTableWidget>

class PlainGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PlainGrid(QWidget* parent = nullptr);
    ~PlainGrid() override;

    void SetRows(int rows);
    void SetCols(int cols);
    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetColWidth(int col, double twips);
    void SetRowHeight(int row, double twips);

    // The current cell.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int row);
    void SetCol(int col);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The highlighted cells: rows top..bottom, columns left..right.
    void SetSelection(int top, int left, int bottom, int right);
    bool CellSelected(int row, int col) const;

    // The font a cell's text is drawn in: the grid's, narrower where the
    // text would not fit its cell otherwise.
    QFont TextFont(int row, int col) const;

    // A click on a cell, as the user does it.
    void ClickCell(int row, int col);

signals:
    // A non-fixed cell was clicked (it is then the current and selected cell).
    void CellClick();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class PlainGridDelegate;
    void styleCell(int row, int col);
    void restyle();
    QTableWidgetItem* cell(int row, int col);

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int selTop_ = 1, selLeft_ = 1, selBottom_ = 1, selRight_ = 1;
};
