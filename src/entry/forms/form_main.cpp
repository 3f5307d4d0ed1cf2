#include "entry/forms/form_main.h"

#include "entry/forms/BallBox.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/ScoreSheetPanel.h"
#include "entry/score/ScoreSheetModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

form_main::form_main()
    : ChildForm({.name = QStringLiteral("form_main"),
                 .caption = QStringLiteral("スコア入力"),
                 .positionPrefix = QStringLiteral("main")})
{
    model_ = new ScoreSheetModel(this);
    panel_ = new ScoreSheetPanel(model_, this);
    panel_->setObjectName(QStringLiteral("ScoreSheetPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(panel_);
    for (int b = 0; b < 22; ++b)
        Txt_MARK[b] = panel_->ballBox(b);
    for (int i = 0; i < 12; ++i)
        Txt_score[i] = panel_->scoreBox(i);
    Cmd_spl = panel_->findChild<QPushButton*>(QStringLiteral("Cmd_spl"));
}

form_main::~form_main() = default;

QPushButton* form_main::Cmd_MARK(int code) const
{
    return panel_->markButton(code);
}

void form_main::Form_Load()
{
    // The sheet of the night is emptied when the window loads; the first
    // ball box of the shown game takes the input.
    INIT();
    model_->setFocusToBox(0);
}

void form_main::INIT() { model_->INIT(); }
void form_main::fl_check() { model_->fl_check(); }
void form_main::Clear_Mark() { model_->Clear_Mark(); }
void form_main::Cmd_KEISAN_Click() { model_->Cmd_KEISAN_Click(); }
void form_main::Cmd_MARK_Click(int Index) { model_->Cmd_MARK_Click(Index); }
void form_main::Cmd_spl_Click() { model_->Cmd_spl_Click(); }
void form_main::split_check() { model_->split_check(); }
void form_main::Cmd_INFO_Click() { InputCheck::Cmd_INFO_Click(*model_); }
