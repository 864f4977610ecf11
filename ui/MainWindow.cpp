// SPDX-License-Identifier: MIT
#include "MainWindow.h"

#include "AboutBox.h"
#include "AllUnitsWindow.h"
#include "Appearance.h"
#include "Calculator.h"
#include "Controls.h"
#include "CoreText.h"
#include "Definitions.h"
#include "DerivedUnits.h"
#include "ErrorReport.h"
#include "FavouritesWindow.h"
#include "Fonts.h"
#include "Help.h"
#include "HelpFile.h"
#include "HistoryWindow.h"
#include "KeptPairs.h"
#include "ProgramIcon.h"
#include "ReferenceTables.h"
#include "ResultNotes.h"
#include "Tooltip.h"
#include "UnitFinder.h"
#include "UnitNames.h"
#include "UserUnits.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

using namespace mervalo;

namespace {

constexpr int kListItemPixels = 13;  // the item height the lists are laid out for

const QString kCaption = QStringLiteral("Mervalo  - 시험용 판(1998년 4월 2일)");
// Beside the caption while conversions use the definitions: seen without hovering,
// and no control moves or changes its text.
const QString kDefinitionsMark = QStringLiteral(" · 정의값으로 계산");

QFrame* MakePanel(QWidget* parent, const char* name, QRect geometry, QFrame::Shadow shadow) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Texts are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, QRect geometry,
                        const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->installEventFilter(parent->window());
    return button;
}

// The calculator's two-state glyph: a small keypad, greyed by Qt when disabled.
QIcon CalculatorIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(220, 220, 210));
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, QColor(90, 140, 90));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.fillRect(4 + 3 * col, 7 + 3 * row, 2, 2, Qt::black);
    return QIcon(pixmap);
}

// The close kind's glyph: a red cross (the style's own icon costs a PNG decode at
// start-up), lightened where the button face is dark so the cross stays visible.
QIcon CloseIcon(const QColor& face) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(LegibleOn(QColor(180, 30, 30), face, 3.0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
    return QIcon(pixmap);
}

void PresetKoreanInput(QWidget* widget) {
    widget->setAttribute(Qt::WA_InputMethodEnabled, true);
    widget->setLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint),
      decimalSeparator_(SystemDecimalSeparator()) {
    ReadUserUnits();
    ReadKeptPairs();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    setFont(KoreanFont(GulimFamilies(), 13));

    CreateControls();
    CreateCategoryButtons();
    createActions();
    createMenus();
    SetTabOrders();
    // Black text as drawn for a light desktop; a dark scheme's own text colours.
    FollowDesktopPalette(this, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, [this] {
        exitButton_->setIcon(CloseIcon(exitButton_->palette().color(QPalette::Button)));
    });

    // Fixed size: the client area plus the menu bar above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - QRect(QPoint(), frameSize()).center());

    setUpStartState();
}

MainWindow::~MainWindow() = default;

void MainWindow::ReadUserUnits() {
    try {
        // A window made again (the tests make many) sees the file as it is now.
        RemoveUserUnits();
        const std::string path = DefaultUserUnitsPath();
        if (path.empty()) return;
        const std::optional<UserUnitsLoad> load = LoadUserUnitsFile(path);
        if (!load) return;
        for (const std::string& problem : load->problems) {
            std::fprintf(stderr, "mervalo: %s\n", problem.c_str());
            userUnitsProblems_ << FromUtf8(problem);
        }
    } catch (const std::exception& e) {
        // Without its units the window still converts; a box would stop the start.
        std::fprintf(stderr, "mervalo: the user's units were not read: %s\n", e.what());
        userUnitsProblems_ << FromUtf8(e.what());
    }
}

void MainWindow::ReadKeptPairs() {
    favourites_ = new FavouritesStore(this);
    history_ = new HistoryStore(this);
    // Most people keep nothing, which costs two failed opens.
    favourites_->Load();
    history_->Load();
    // Only a change the user asked for can fail to be written: one box says so.
    connect(favourites_, &FavouritesStore::CannotKeep, this, [](const QString& why) { ReportError(why); });
    connect(history_, &HistoryStore::CannotKeep, this, [](const QString& why) { ReportError(why); });
}

void MainWindow::CreateControls() {
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    clientArea_->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(clientArea_);

    bevel_ = new QFrame(clientArea_);
    bevel_->setObjectName(QStringLiteral("Bevel3"));
    bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel_->setGeometry(224, 56, 361, 377);

    listPanel_ = MakePanel(clientArea_, "Panel1", {232, 120, 345, 305}, QFrame::Raised);
    fromList_ = new UnitListBox(listPanel_);
    fromList_->setObjectName(QStringLiteral("ListBox1"));
    fromList_->setGeometry(8, 8, 161, 289);
    toList_ = new UnitListBox(listPanel_);
    toList_->setObjectName(QStringLiteral("ListBox2"));
    toList_->setGeometry(176, 8, 161, 289);
    // As close to the 13-pixel rows as the font's line allows without clipping a glyph.
    const int rowHeight = std::max(kListItemPixels, fromList_->fontMetrics().height());
    for (UnitListBox* list : {fromList_, toList_}) {
        list->SetRowHeight(rowHeight);
        PresetKoreanInput(list);
        connect(list, &UnitListBox::Click, this, &MainWindow::convertFromLists);
        connect(list, &UnitListBox::KeySelect, this, &MainWindow::convertFromListKeys);
    }
    // What a screen reader says for the lists; the fields take their labels' texts.
    fromList_->setAccessibleName(QStringLiteral("변환 전 단위"));
    toList_->setAccessibleName(QStringLiteral("변환 후 단위"));

    valuePanel_ = MakePanel(clientArea_, "Panel2", {232, 64, 345, 49}, QFrame::Raised);
    inputLabel_ = MakeLabel(valuePanel_, "Label1", {8, 8, 69, 13}, QStringLiteral("변환전의 값"));
    resultLabel_ = MakeLabel(valuePanel_, "Label2", {176, 8, 69, 13}, QStringLiteral("변환후의 값"));
    for (QLabel* label : {inputLabel_, resultLabel_}) label->setMinimumWidth(label->sizeHint().width());
    input_ = new QLineEdit(valuePanel_);
    input_->setObjectName(QStringLiteral("Edit1"));
    input_->setGeometry(8, 24, 161, 21);
    input_->setAcceptDrops(false);
    input_->installEventFilter(this);
    result_ = new ResultEdit(valuePanel_);
    result_->setObjectName(QStringLiteral("Edit2"));
    result_->setGeometry(176, 24, 161, 21);
    inputLabel_->setBuddy(input_);
    resultLabel_->setBuddy(result_);
    for (QLineEdit* edit : {input_, static_cast<QLineEdit*>(result_)}) {
        edit->setTextMargins(0, 0, 0, 0);
        PresetKoreanInput(edit);
    }
    // The result field takes no text, so it keeps the Korean locale without an input
    // method (Qt leaves one off for a read-only field).
    result_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The definitions' tooltips are long: they wrap when shown.
    for (QWidget* tipped : {fromList_->viewport(), toList_->viewport(), static_cast<QWidget*>(result_)})
        WrapToolTips(tipped);

    headingPanel_ = MakePanel(clientArea_, "Panel3", {224, 8, 361, 41}, QFrame::Raised);
    heading_ = MakeLabel(headingPanel_, "Label3", {16, 4, 125, 29}, QStringLiteral("선택단위"));
    heading_->setFont(KoreanFont(GulimCheFamilies(), 29, true));
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    exitButton_ = MakeButton(headingPanel_, QStringLiteral("BtnExit"), {280, 8, 73, 28},
                         QStringLiteral("종료(&X)"));
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::closeWindow);
    calculatorButton_ = MakeButton(headingPanel_, QStringLiteral("BitBtn1"), {200, 8, 75, 28},
                         QStringLiteral("계산기"));
    calculatorButton_->setIcon(CalculatorIcon());
    connect(calculatorButton_, &QPushButton::clicked, this, &MainWindow::startCalculator);

    categoryTitlePanel_ = MakePanel(clientArea_, "Panel4", {8, 8, 209, 41}, QFrame::Raised);
    categoryTitle_ = MakeLabel(categoryTitlePanel_, "Label4", {24, 8, 161, 27}, QStringLiteral("도량형 선택"));
    categoryTitle_->setFont(KoreanFont(GulimCheFamilies(), 27, true));
    categoryTitle_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    categoryPanel_ = MakePanel(clientArea_, "PnlCategory", {8, 56, 209, 377}, QFrame::Sunken);
}

void MainWindow::CreateCategoryButtons() {
    static constexpr int kColumnLeft[] = {8, 72, 136};
    const auto place = [](int index) {  // index = tag - 1
        return QRect(kColumnLeft[index % 3], 8 + 24 * (index / 3), 65, 25);
    };
    for (const QuantityCategory& category : Categories()) {
        QPushButton* button = MakeButton(categoryPanel_, FromUtf8(category.button),
                                         place(category.id - 1), FromUtf8(category.caption));
        button->setProperty("Tag", category.id);
        connect(button, &QPushButton::clicked, this, [this, button] { onCategoryButton(button); });
        categoryButtons_[static_cast<std::size_t>(category.id - 1)] = button;
    }
    spareButton1_ = MakeButton(categoryPanel_, QStringLiteral("Button1"), place(43),
                         QStringLiteral("예    비"));
    spareButton2_ = MakeButton(categoryPanel_, QStringLiteral("Button2"), place(44),
                         QStringLiteral("예    비"));
    for (QPushButton* spare : {spareButton1_, spareButton2_}) {
        spare->setProperty("Tag", 0);
        spare->setEnabled(false);
    }
}

void MainWindow::createActions() {
    const auto action = [this](const char* name, const QString& caption, auto handler,
                               QKeySequence keys = {}) {
        auto* made = new QAction(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setShortcut(keys);
        connect(made, &QAction::triggered, this, handler);
        return made;
    };
    actions_.exit = action("X1", QStringLiteral("종료(&X)"), &MainWindow::closeWindow);
    actions_.calculator = action("N2", QStringLiteral("계산기"), &MainWindow::startCalculator);
    actions_.constantsTable = action("MenuViewConstTable", QStringLiteral("상수 테이블"),
                                     &MainWindow::showConstantsTable);
    actions_.prefixTable = action("MenuMagnitude", QStringLiteral("접두어 크기"),
                                  &MainWindow::showPrefixTable);
    // None of these keys is one of the input field's own editing keys (Ctrl+C there
    // copies the selection), so they work from every control of the window.
    actions_.swapUnits = action("MenuSwapUnits", QStringLiteral("단위 맞바꾸기"),
                                &MainWindow::swapUnits, QKeySequence(Qt::CTRL | Qt::Key_R));
    actions_.copyResult = action("MenuCopyResult", QStringLiteral("결과 복사"),
                                 &MainWindow::copyResult,
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    actions_.findUnit = action("MenuFindUnit", QStringLiteral("단위 찾기"),
                               &MainWindow::openUnitFinder, QKeySequence(Qt::CTRL | Qt::Key_F));
    actions_.allUnits = action("MenuAllUnits", QStringLiteral("모든 단위로 보기"),
                               &MainWindow::openAllUnitsWindow, QKeySequence(Qt::CTRL | Qt::Key_L));
    actions_.exactValues = new QAction(QStringLiteral("정의값으로 계산"), this);
    actions_.exactValues->setObjectName(QStringLiteral("MenuExactValues"));
    actions_.exactValues->setCheckable(true);  // off at start: the table's values
    actions_.exactValues->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(actions_.exactValues, &QAction::toggled, this, &MainWindow::toggleExactValues);
    // Marks inside the result field, hidden until a conversion calls for them.
    // Their icons are loaded when first shown: the start does not wait for them.
    const auto mark = [this](const char* name) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(false);
        result_->addAction(a, QLineEdit::TrailingPosition);
        return a;
    };
    actions_.deviationMark = mark("DeviationMark");
    connect(actions_.deviationMark, &QAction::triggered, actions_.exactValues, &QAction::toggle);
    actions_.belowAbsoluteZero = mark("BelowAbsoluteZero");
    // F1 opens the help on Linux desktops; the menu shows it beside the caption.
    actions_.addFavourite = action("MenuAddFavourite", QStringLiteral("현재 단위 쌍을 즐겨찾기에 추가"),
                                   &MainWindow::addFavourite, QKeySequence(Qt::CTRL | Qt::Key_D));
    actions_.manageFavourites = action("MenuManageFavourites", QStringLiteral("즐겨찾기 정리..."),
                                       &MainWindow::manageFavourites);
    actions_.favouritesNote = new QAction(this);
    actions_.favouritesNote->setObjectName(QStringLiteral("FavouritesNote"));
    actions_.favouritesNote->setEnabled(false);
    actions_.favouritesNote->setVisible(false);
    actions_.history = action("MenuHistory", QStringLiteral("변환 기록"), &MainWindow::openHistory,
                              QKeySequence(Qt::CTRL | Qt::Key_H));
    actions_.keepHistory = new QAction(QStringLiteral("기록 보관"), this);
    actions_.keepHistory->setObjectName(QStringLiteral("MenuKeepHistory"));
    actions_.keepHistory->setCheckable(true);
    // Checked when a kept history was read: the choice was kept with it.
    actions_.keepHistory->setChecked(history_->Keeping());
    connect(actions_.keepHistory, &QAction::toggled, this, &MainWindow::toggleKeepHistory);
    actions_.helpContents = action("N3", QStringLiteral("도움말 내용"),
                                   &MainWindow::showHelpContents, QKeySequence(Qt::Key_F1));
    actions_.about = action("N5", QStringLiteral("이 프로그램은..."), &MainWindow::showAboutBox);
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto submenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    menus_.file = submenu("F1", QStringLiteral("파일(&F)"));
    menus_.file->addAction(actions_.exit);

    menus_.utilities = submenu("N1", QStringLiteral("유틸리티"));
    menus_.utilities->addActions({actions_.calculator, actions_.constantsTable, actions_.prefixTable});
    menus_.utilities->addSeparator();
    menus_.utilities->addActions({actions_.swapUnits, actions_.copyResult, actions_.findUnit,
                                  actions_.allUnits, actions_.exactValues});
    menus_.utilities->addSeparator();
    menus_.favourites = menus_.utilities->addMenu(QStringLiteral("즐겨찾기"));
    menus_.favourites->setObjectName(QStringLiteral("MenuFavourites"));
    menus_.favourites->menuAction()->setObjectName(QStringLiteral("MenuFavourites"));
    menus_.favourites->addActions({actions_.addFavourite, actions_.manageFavourites});
    menus_.favourites->addSeparator();
    menus_.favourites->addAction(actions_.favouritesNote);
    menus_.utilities->addActions({actions_.history, actions_.keepHistory});
    FillFavouritesMenu();
    connect(favourites_, &FavouritesStore::Changed, this, &MainWindow::FillFavouritesMenu);
    // Another window may have changed the file since: the menu shows it as it is now.
    connect(menus_.favourites, &QMenu::aboutToShow, this, [this] {
        Guarded([this] { favourites_->Refresh(); });
    });

    menus_.help = submenu("H1", QStringLiteral("도움말(&H)"));
    menus_.help->addAction(actions_.helpContents);
    actions_.aboutSeparator = menus_.help->addSeparator();
    actions_.aboutSeparator->setObjectName(QStringLiteral("N4"));
    menus_.help->addAction(actions_.about);

    // The drop-down menus are windows of their own and do not inherit the form's font.
    for (QMenu* menu : {menus_.file, menus_.utilities, menus_.favourites, menus_.help})
        menu->setFont(font());
}

void MainWindow::SetTabOrders() {
    // Panels in their order (Panel1, Panel2, Panel3, Panel4 has no control,
    // PnlCategory), the controls of each panel in theirs.
    std::vector<QWidget*> chain = {fromList_, toList_, input_, result_, exitButton_, calculatorButton_};
    chain.insert(chain.end(), categoryButtons_.begin(), categoryButtons_.end());
    chain.push_back(spareButton1_);
    chain.push_back(spareButton2_);
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

QPushButton* MainWindow::CategoryButton(int id) const {
    return categoryButtons_.at(static_cast<std::size_t>(id - 1));
}

int MainWindow::RunModal(QDialog& dialog) {
    const int result = dialog.exec();
    activateWindow();
    resetInputOnActivate();
    // The input reads "1" now: the result beside it must be that of "1", not of the
    // input before the dialog.
    Guarded([this] { ConvertSelection(); });
    return result;
}

// ---- Handlers --------------------------------------------------------------------

void MainWindow::fillUnitLists(const QuantityCategory& category, const QString& caption) {
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(category.entries.size()));
    for (const UnitRecord& entry : category.entries) labels << FromUtf8(entry.label);
    fromList_->SetUnits(labels);
    toList_->SetUnits(labels);
    SetDefinitionTips(category);
    fromList_->setCurrentRow(0);
    toList_->setCurrentRow(0);
    heading_->setText(caption);
    heading_->setAccessibleName(QStringLiteral("선택한 도량형: ") + caption);
    // Longer captions grow the heading rightwards, as a self-sizing label does; it also
    // grows downwards to its font's line, or a tall Hangul syllable ("힘") loses the top
    // of its ink.
    heading_->resize(std::max(125, heading_->sizeHint().width()),
                   std::max(29, heading_->sizeHint().height()));
}

// Each row's tooltip says what the unit is by definition and how far the table's
// factor is from it; the core writes the text.
void MainWindow::SetDefinitionTips(const QuantityCategory& category) {
    const int count = static_cast<int>(category.entries.size());
    for (int pos = 0; pos < count; ++pos) {
        const QString tip = FromUtf8(UnitTooltip(category.id, pos, decimalSeparator_));
        fromList_->item(pos)->setData(Qt::ToolTipRole, tip);
        toList_->item(pos)->setData(Qt::ToolTipRole, tip);
    }
}

void MainWindow::setUpStartState() {
    Guarded([this] {
        const QuantityCategory& length = Category(1);
        fillUnitLists(length, CategoryButton(1)->text());
        currentCategory_ = 1;
        ShowConversion({}, {});
    });
}

void MainWindow::resetInputOnActivate() {
    Guarded([this] {
        input_->setText(QStringLiteral("1"));
        // The focus is often already in Edit1 (it was there when a dialog opened); select
        // as a move into the field would.
        if (input_->hasFocus())
            selectInputOnFocus();
        else
            FocusInput();
    });
}

void MainWindow::selectInputOnFocus() {
    Guarded([this] {
        input_->setSelection(0, static_cast<int>(input_->text().size()));
    });
}

void MainWindow::convertOnEnter() {
    Guarded([&] {
        Recompute();
        KeepInHistory();
        selectInputOnFocus();
        FocusInput();
    });
}

void MainWindow::onCategoryButton(QObject* sender) {
    Guarded([&] {
        const int id = sender->property("Tag").toInt();
        const QuantityCategory& category = Category(id);
        currentCategory_ = id;
        fillUnitLists(category, CategoryButton(id)->text());
        ShowConversion({}, {});
        // Of the ratio categories only the last five (magnetic field to absorbed dose)
        // hand the focus to the input; temperature does whenever there is an input.
        if (category.kind == CategoryKind::Ratio ? id >= 39 : !input_->text().isEmpty())
            FocusInput();
    });
}

void MainWindow::convertFromLists() {
    Guarded([this] {
        Recompute();
        KeepInHistory();
    });
}

// A selection made with the keys converts as a click does but leaves the focus in the
// list, so the next key moves on from there.
void MainWindow::convertFromListKeys() {
    Guarded([this] {
        ConvertSelection();
        KeepInHistory();
    });
}

void MainWindow::closeWindow() {
    Guarded([this] { close(); });
}

void MainWindow::startCalculator() {
    Guarded([this] { LaunchCalculator(this); });
}

// Each menu command opens its own table; a switch lasts only as long as the dialog.
void MainWindow::showConstantsTable() {
    Guarded([this] {
        ReferenceTablesDialog dialog(TableMode::Constants, this);
        RunModal(dialog);
    });
}

void MainWindow::showPrefixTable() {
    Guarded([this] {
        ReferenceTablesDialog dialog(TableMode::Prefixes, this);
        RunModal(dialog);
    });
}

void MainWindow::showHelpContents() {
    Guarded([this] { ShowHelpContents(this, HelpFile()); });
}

void MainWindow::showAboutBox() {
    Guarded([this] {
        AboutBox box(this);
        RunModal(box);
    });
}

void MainWindow::swapUnits() {
    Guarded([this] {
        const UnitRef source = fromList_->SelectedUnit();
        SelectUnit(fromList_, toList_->SelectedUnit());
        SelectUnit(toList_, source);
        Recompute();
        KeepInHistory();
    });
}

void MainWindow::copyResult() {
    Guarded([this] {
        const QString text = result_->text();
        if (text.isEmpty()) return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(text, QClipboard::Clipboard);
        // X11 and Wayland also paste the primary selection with the middle button.
        if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
    });
}

void MainWindow::openUnitFinder() {
    Guarded([this] {
        if (!findUnit_) {
            findUnit_ = new UnitFinder(this);
            connect(findUnit_, &UnitFinder::UnitChosen, this, &MainWindow::ShowUnit);
            findUnit_->ShowUserUnitsProblems(userUnitsProblems_);
        }
        findUnit_->Open(currentCategory_);
    });
}

void MainWindow::openAllUnitsWindow() {
    Guarded([this] {
        if (!allUnits_) {
            allUnits_ = new AllUnitsWindow(this);
            connect(this, &MainWindow::ConversionStarted, allUnits_, &AllUnitsWindow::Follow);
            allUnits_->SetValues(ValuesChoice());
        }
        allUnits_->Follow(currentCategory_, fromList_->SelectedUnit(), convertedInput_);
        allUnits_->show();
        allUnits_->raise();
        allUnits_->activateWindow();
    });
}

void MainWindow::toggleExactValues() {
    Guarded([this] {
        const bool definitions = ValuesChoice() == Values::Definitions;
        setWindowTitle(definitions ? kCaption + kDefinitionsMark : kCaption);
        if (definitions && !modeBadge_) CreateModeBadge();
        if (modeBadge_) modeBadge_->setVisible(definitions);
        result_->setAccessibleDescription(definitions ? QStringLiteral("정의값으로 계산 중") : QString());
        if (allUnits_) allUnits_->SetValues(ValuesChoice());
        // The result shown is converted again by the other values; a failed input,
        // whose result is not shown, is not read again.
        if (resultCurrent_)
        {
            result_->setText(ConvertedFrom(fromList_->SelectedUnit(), toList_->SelectedUnit(),
                                         convertedInput_));
            KeepInHistory();
        }
    });
}

void MainWindow::addFavourite() {
    Guarded([this] {
        const QuantityCategory& category = Category(currentCategory_);
        const KeptPair pair{currentCategory_, KeepUnit(category, fromList_->SelectedUnit()),
                            KeepUnit(category, toList_->SelectedUnit())};
        const bool full = static_cast<int>(favourites_->Pairs().size()) >= FavouritesStore::kMost;
        if (!favourites_->Add(pair) && full &&
            std::find(favourites_->Pairs().begin(), favourites_->Pairs().end(), pair) == favourites_->Pairs().end())
            throw std::runtime_error(QStringLiteral("즐겨찾기는 %1개까지 둘 수 있습니다. 즐겨찾기 정리에서 하나를 지운 뒤 추가하십시오")
                                         .arg(FavouritesStore::kMost)
                                         .toStdString());
    });
}

void MainWindow::manageFavourites() {
    Guarded([this] {
        if (!favouritesWindow_) favouritesWindow_ = new FavouritesWindow(*favourites_, this);
        favouritesWindow_->Open();
    });
}

void MainWindow::FillFavouritesMenu() {
    Guarded([this] {
        for (QAction* old : favouriteActions_) {
            menus_.favourites->removeAction(old);
            // Its name is the new action's now; deleted later, as it may be the one running.
            old->setObjectName(QString());
            old->deleteLater();
        }
        favouriteActions_.clear();
        const QString note = favourites_->Note();
        actions_.favouritesNote->setText(note);
        actions_.favouritesNote->setVisible(!note.isEmpty());
        int number = 0;
        for (const KeptPair& pair : favourites_->Pairs()) {
            // A label is the user's text: '&' is shown, not taken for a mnemonic.
            auto* made = new QAction(QString(PairText(pair)).replace(u'&', QStringLiteral("&&")), this);
            made->setObjectName(QStringLiteral("Favourite%1").arg(++number));
            const QuantityCategory& category = Category(pair.category);
            if (!FindKeptUnit(category, pair.from) || !FindKeptUnit(category, pair.to)) {
                made->setEnabled(false);
                made->setToolTip(QStringLiteral("이 단위가 지금은 없습니다 (사용자 단위 파일을 확인하십시오)"));
            }
            connect(made, &QAction::triggered, this, [this, pair] { applyFavourite(pair); });
            favouriteActions_ << made;
        }
        if (favouriteActions_.isEmpty()) {
            auto* none = new QAction(QStringLiteral("(즐겨찾기 없음)"), this);
            none->setObjectName(QStringLiteral("NoFavourites"));
            none->setEnabled(false);
            favouriteActions_ << none;
        }
        menus_.favourites->addActions(favouriteActions_);
        actions_.manageFavourites->setEnabled(!favourites_->Pairs().empty());
    });
}

void MainWindow::SelectPair(const KeptPair& pair) {
    const QuantityCategory& category = Category(pair.category);
    const std::optional<UnitRef> from = FindKeptUnit(category, pair.from);
    const std::optional<UnitRef> to = FindKeptUnit(category, pair.to);
    if (!from || !to)
        throw std::runtime_error(QStringLiteral("'%1' 단위가 지금은 없습니다. 사용자 단위 파일을 확인하십시오")
                                     .arg(from ? pair.to.label : pair.from.label)
                                     .toStdString());
    if (pair.category != currentCategory_) {
        currentCategory_ = pair.category;
        fillUnitLists(category, CategoryButton(pair.category)->text());
    }
    SelectUnit(fromList_, *from);
    SelectUnit(toList_, *to);
}

void MainWindow::applyFavourite(const KeptPair& pair) {
    Guarded([&] {
        SelectPair(pair);
        Recompute();
        KeepInHistory();
    });
}

void MainWindow::openHistory() {
    Guarded([this] {
        if (!historyWindow_) {
            historyWindow_ = new HistoryWindow(*history_, this);
            connect(historyWindow_, &HistoryWindow::EntryChosen, this, &MainWindow::applyHistoryEntry);
        }
        historyWindow_->Open();
    });
}

void MainWindow::applyHistoryEntry(const HistoryEntry& entry) {
    Guarded([&] {
        SelectPair(entry.pair);
        input_->setText(entry.input);
        Recompute();
        KeepInHistory();
    });
}

void MainWindow::toggleKeepHistory(bool on) {
    Guarded([&] { history_->SetKeeping(on); });
}

void MainWindow::KeepInHistory() {
    // Only what the user converted: the start, the reset after a dialog and a category
    // button's first pair (a unit into itself) are no pairs worth listing.
    const UnitRef from = fromList_->SelectedUnit();
    const UnitRef to = toList_->SelectedUnit();
    const QString shown = result_->text();
    if (!resultCurrent_ || shown.isEmpty() || from == to) return;
    if (!IsKeepableText(convertedInput_)) return;
    const QuantityCategory& category = Category(currentCategory_);
    history_->Add({KeptPair{currentCategory_, KeepUnit(category, from), KeepUnit(category, to)},
                   convertedInput_, shown, ValuesChoice() == Values::Definitions});
}

Values MainWindow::ValuesChoice() const {
    return actions_.exactValues && actions_.exactValues->isChecked() ? Values::Definitions : Values::Table;
}

void MainWindow::ShowUnit(int id, UnitRef unit, bool asTarget) {
    Guarded([&] {
        const QuantityCategory& category = Category(id);
        UnitLabel(category, unit);  // throws for a unit the category does not have
        if (id != currentCategory_) {
            // The button's switch without its conversion: the one below is the only one,
            // so a bad input is reported once.
            currentCategory_ = id;
            fillUnitLists(category, CategoryButton(id)->text());
        }
        SelectUnit(asTarget ? toList_ : fromList_, unit);
        Recompute();
        KeepInHistory();
    });
}

void MainWindow::SelectUnit(UnitListBox* list, UnitRef unit) {
    if (unit.IsRow()) {
        list->SelectUnit(unit);
        return;
    }
    // The multiple's row says what it is (and where a user's unit was defined); its
    // row's tooltip tells the rest.
    const QuantityCategory& category = Category(currentCategory_);
    QString tip = FromUtf8(MultipleText(category, unit, decimalSeparator_)) + u'\n';
    if (const DerivedUnit* d = DerivedOf(category, unit); d && !d->note.empty())
        tip += FromUtf8(d->note) + u'\n';
    list->SelectUnit(unit, FromUtf8(UnitLabel(category, unit)),
                     tip + FromUtf8(UnitTooltip(currentCategory_, unit.position, decimalSeparator_)));
}

// ---- Steps shared by the handlers ------------------------------------------------

void MainWindow::Recompute() {
    ConvertSelection();
    FocusInput();
}

void MainWindow::ConvertSelection() {
    ShowConversion(fromList_->SelectedUnit(), toList_->SelectedUnit());
}

void MainWindow::ShowConversion(UnitRef from, UnitRef to) {
    try {
        result_->setText(Converted(from, to));
    } catch (...) {
        // A failed conversion leaves no result at all: an earlier one beside this input
        // or these units would be a wrong equation.
        result_->clear();
        throw;
    }
}

void MainWindow::FocusInput() {
    if (input_->hasFocus()) return;
    input_->setFocus(Qt::OtherFocusReason);
    // In an inactive window the focus only arrives with the window's activation.
    enterPending_ = !input_->hasFocus();
}

std::string MainWindow::InputText() const { return input_->text().toStdString(); }

QString MainWindow::Converted(UnitRef from, UnitRef to) {
    return ConvertedFrom(from, to, input_->text());
}

QString MainWindow::ConvertedFrom(UnitRef from, UnitRef to, const QString& input) {
    convertedInput_ = input;
    resultCurrent_ = false;
    result_->setToolTip(QString());
    ShowMarks(QString(), QString(), {});
    emit ConversionStarted(currentCategory_, from, convertedInput_);
    const QString shown = FromUtf8(ConvertText(Category(currentCategory_), from, to,
                                               input.toStdString(), state_, decimalSeparator_, 7,
                                               ValuesChoice()));
    resultCurrent_ = true;
    const QString other = OtherValue(from, to, input, shown);
    result_->setToolTip(OtherValuesTip(from, to, shown, other));
    ShowMarks(shown, other, from);
    return shown;
}

// The exact mode in sight, in the value panel's free corner right of the result's
// caption; made when first needed, as its bold face costs the start a font.
void MainWindow::CreateModeBadge() {
    modeBadge_ = new QLabel(QStringLiteral("정의값"), valuePanel_);
    modeBadge_->setObjectName(QStringLiteral("ExactModeBadge"));
    modeBadge_->setAccessibleName(QStringLiteral("정의값으로 계산 중"));
    modeBadge_->setToolTip(QStringLiteral("정의값으로 계산 중입니다 (유틸리티 › 정의값으로 계산)"));
    QFont badgeFont = modeBadge_->font();
    badgeFont.setBold(true);
    modeBadge_->setFont(badgeFont);
    modeBadge_->adjustSize();
    modeBadge_->move(337 - modeBadge_->width(), 8 + (13 - modeBadge_->height()) / 2);
}

// A mark says `text` (its tooltip, and its name to a screen reader) or, empty, hides.
void MainWindow::ShowMark(QAction* mark, const QString& text, QStyle::StandardPixmap icon) {
    if (!text.isEmpty() && mark->icon().isNull()) mark->setIcon(style()->standardIcon(icon));
    mark->setToolTip(text);
    mark->setText(text);
    mark->setVisible(!text.isEmpty());
    // The field's button for the action follows its icon and text but not its
    // visibility.
    for (QObject* shown : mark->associatedObjects())
        if (auto* button = qobject_cast<QToolButton*>(shown)) {
            button->setVisible(!text.isEmpty());
            button->setAccessibleDescription(text);
        }
}

QString MainWindow::OtherValue(UnitRef from, UnitRef to, const QString& input,
                               const QString& shown) const {
    if (shown.isEmpty()) return {};
    return FromUtf8(ResultOrReason(Category(currentCategory_), from, to, input.toStdString(),
                                   decimalSeparator_, OtherValues(ValuesChoice())));
}

void MainWindow::ShowMarks(const QString& shown, const QString& other, UnitRef from) {
    // The other mode's answer where it differs in the shown digits, with how far the
    // table's answer lies from the definition's.
    ShowMark(actions_.deviationMark,
             FromUtf8(DeviationMarkText(shown.toStdString(), other.toStdString(), ValuesChoice(),
                                        decimalSeparator_)),
             QStyle::SP_MessageBoxInformation);
    QString below;
    if (!shown.isEmpty() && Category(currentCategory_).kind == CategoryKind::Temperature)
        below = FromUtf8(BelowAbsoluteZeroText(from.position, state_.LastInput, ValuesChoice(),
                                               decimalSeparator_));
    ShowMark(actions_.belowAbsoluteZero, below, QStyle::SP_MessageBoxWarning);
}

QString MainWindow::OtherValuesTip(UnitRef from, UnitRef to, const QString& shown,
                                   const QString& other) const {
    return FromUtf8(ResultTipText(Category(currentCategory_), from, to, shown.toStdString(),
                                  other.toStdString(), ValuesChoice()));
}

// ---- Events ----------------------------------------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (auto* button = qobject_cast<QPushButton*>(watched); button && event->type() == QEvent::KeyPress) {
        // Enter presses the focused button, as Space does (Qt only does so in dialogs).
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button->isEnabled()) {
            button->click();
            return true;
        }
        return false;
    }
    if (watched == input_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                convertOnEnter();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Coming back from another program or a closed menu is no move into the
            // field and keeps the user's selection.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool returning =
                reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (!returning || enterPending_) {
                enterPending_ = false;
                selectInputOnFocus();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Once the window is on the screen, as a first activation.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        resetInputOnActivate();
    });
}
