// SPDX-License-Identifier: MIT
// The main window, MainWindow: 43 category buttons on the left, the category heading,
// the input field (Edit1) and result field (Edit2), and two unit lists: the unit
// converted from (ListBox1) and the unit converted to (ListBox2).
//
// Data flow: a category button, a list click or Enter in the input runs one handler.
// The handler reads the input's text and the two lists' selected units, calls the
// core (ConvertText, which picks the ratio or temperature rule) with the current
// category, and writes the returned text into the result field, or empties it when
// the conversion fails, so the read-only result field never shows a number beside
// units or an input it was not computed from (only while the user is typing may it
// still hold the result of the input last converted). The window owns the state: the
// current category and the core's ConversionState (LastInput, LastResult). Every
// handler body runs under Guarded(), so a failure abandons the rest of that handler
// and reaches the application's error report.
//
// The user's own units (가마 = 80 kg) are read from their file when the window is made,
// before anything looks a name up; a bad line is printed on standard error and shown
// in the unit finder, never in a box at start.
//
// Favourites and the history: a pair the user adds to MenuFavourites is kept at once
// in their config folder; every conversion they make is listed in HistoryWindow, and kept
// in their state folder only while MenuKeepHistory is checked. Nothing of either is
// read into the lists or the fields until the user picks it, so the start stays as it is.
//
// Activation: Qt's activation event also fires when the user comes back from another
// program, so the window runs resetInputOnActivate itself: once after it is first shown, and
// after each of its own modal dialogs, which must be run through RunModal().
#pragma once

#include "Convert.h"

#include <QMainWindow>
#include <QStringList>
#include <QStyle>

#include <array>
#include <string>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace mervalo {
class ResultEdit;
class AllUnitsWindow;
class FavouritesStore;
class FavouritesWindow;
class HistoryStore;
class HistoryWindow;
struct HistoryEntry;
struct KeptPair;
class UnitFinder;
class UnitListBox;
}  // namespace mervalo

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Size of the client area (below the menu bar) in pixels.
    static constexpr int kClientWidth = 592;
    static constexpr int kClientHeight = 438;
    /// Number of buttons on PnlCategory: the 43 categories and two spares.
    static constexpr int kButtonCount = 45;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Runs one of this window's own modal dialogs (created with this window as
    /// parent) and, when it closes, re-activates the window and runs resetInputOnActivate,
    /// so the input field reads "1" again with the focus, then converts that "1" with
    /// the selected units. Returns exec()'s result.
    int RunModal(QDialog& dialog);

    /// The category button with tag `id` (1..43).
    QPushButton* CategoryButton(int id) const;

    // The controls a user works with; the object names tests and accessibility tools
    // look up are in brackets. The frames and labels around them are found by name.
    QLineEdit* input() const { return input_; }                    ///< [Edit1]
    mervalo::ResultEdit* result() const { return result_; }        ///< [Edit2]
    mervalo::UnitListBox* fromList() const { return fromList_; }   ///< [ListBox1]
    mervalo::UnitListBox* toList() const { return toList_; }       ///< [ListBox2]
    QLabel* heading() const { return heading_; }                   ///< [Label3]
    /// Beside the result's caption while 정의값으로 계산 is on; null until first on.
    QLabel* modeBadge() const { return modeBadge_; }               ///< [ExactModeBadge]

    /// The main menu's commands, made by createActions().
    struct Actions {
        QAction* exit = nullptr;            ///< [X1] 파일 › 종료
        QAction* calculator = nullptr;      ///< [N2]
        QAction* constantsTable = nullptr;  ///< [MenuViewConstTable]
        QAction* prefixTable = nullptr;     ///< [MenuMagnitude]
        // Beyond the original menu, after a separator: swap the two units, copy the
        // result, find a unit in any category, and every unit of the category at once.
        QAction* swapUnits = nullptr;       ///< [MenuSwapUnits]
        QAction* copyResult = nullptr;      ///< [MenuCopyResult]
        QAction* findUnit = nullptr;        ///< [MenuFindUnit]
        QAction* allUnits = nullptr;        ///< [MenuAllUnits]
        /// Checkable: convert by each unit's definition instead of the table's values.
        QAction* exactValues = nullptr;     ///< [MenuExactValues]
        /// Marks on the result field, shown only when they apply: the other mode's
        /// answer differs in the shown digits (a click switches the mode), or the
        /// input temperature lies below absolute zero.
        QAction* deviationMark = nullptr;      ///< [DeviationMark]
        QAction* belowAbsoluteZero = nullptr;  ///< [BelowAbsoluteZero]
        // Kept pairs, after another separator: favourites and the history of conversions.
        QAction* addFavourite = nullptr;       ///< [MenuAddFavourite] in MenuFavourites
        QAction* manageFavourites = nullptr;   ///< [MenuManageFavourites] in MenuFavourites
        QAction* favouritesNote = nullptr;     ///< [FavouritesNote] why the file was not used
        QAction* history = nullptr;            ///< [MenuHistory]
        QAction* keepHistory = nullptr;        ///< [MenuKeepHistory] checkable, off at first
        QAction* helpContents = nullptr;    ///< [N3]
        QAction* aboutSeparator = nullptr;  ///< [N4]
        QAction* about = nullptr;           ///< [N5]
    };
    /// The main menu's drop-down menus, made by createMenus().
    struct Menus {
        QMenu* file = nullptr;       ///< [F1]
        QMenu* utilities = nullptr;  ///< [N1]
        QMenu* favourites = nullptr;  ///< [MenuFavourites] within N1; one action per pair
        QMenu* help = nullptr;       ///< [H1]
    };
    const Actions& actions() const { return actions_; }
    const Menus& menus() const { return menus_; }

    // State.
    /// The category whose units the lists show (1..43).
    int currentCategory() const { return currentCategory_; }
    /// LastInput and LastResult of the last conversion.
    const mervalo::ConversionState& state() const { return state_; }
    mervalo::Real LastInput() const { return state_.LastInput; }
    mervalo::Real LastResult() const { return state_.LastResult; }
    /// The values conversions use: the table's (at start) or, while the exact-values
    /// action is checked, the definitions.
    mervalo::Values ValuesChoice() const;

    /// The finder and the all-units window, or nullptr until first opened.
    mervalo::UnitFinder* unitFinder() const { return findUnit_; }
    mervalo::AllUnitsWindow* allUnitsWindow() const { return allUnits_; }
    mervalo::HistoryWindow* historyWindow() const { return historyWindow_; }
    mervalo::FavouritesWindow* favouritesWindow() const { return favouritesWindow_; }
    mervalo::FavouritesStore& favourites() const { return *favourites_; }
    mervalo::HistoryStore& history() const { return *history_; }

public slots:
    // Handlers.
    /// Fills both lists with every unit of `category`, selects the first in each and
    /// shows `caption` as the heading.
    void fillUnitLists(const mervalo::QuantityCategory& category, const QString& caption);
    void setUpStartState();
    void resetInputOnActivate();
    void selectInputOnFocus();
    /// Enter in the input field: converts and selects the input for the next value.
    void convertOnEnter();
    void onCategoryButton(QObject* sender);
    void convertFromLists();
    // A selection moved by keys in either list: convertFromLists without the focus step.
    void convertFromListKeys();
    void closeWindow();

    // Handlers of the utility and help menus: calculator, reference tables, help
    // contents and the About box.
    void startCalculator();
    void showConstantsTable();
    void showPrefixTable();
    void showHelpContents();
    void showAboutBox();

    // Handlers of the four actions after the utility menu's separator.
    void swapUnits();
    void copyResult();
    void openUnitFinder();
    void openAllUnitsWindow();
    // MenuExactValues switched: shows the choice and converts the last input again, in
    // this window and the all-units window.
    void toggleExactValues();

    // Handlers of the kept pairs.
    /// Adds the category and the two units on screen to the favourites.
    void addFavourite();
    void manageFavourites();
    /// Shows the pair's category and units and converts the input as it stands.
    void applyFavourite(const mervalo::KeptPair& pair);
    void openHistory();
    /// Shows the entry's category, units and input, and converts them again.
    void applyHistoryEntry(const mervalo::HistoryEntry& entry);
    void toggleKeepHistory(bool on);

    /// Shows `unit` of category `id` in the source list (or, with `asTarget`, the
    /// target list) and converts as a list click would. A decimal multiple ("ksi") gets
    /// a row of its own just after its table row, until a category button refills the
    /// lists. A category other than the current one is switched to first as its button
    /// does, both lists starting at the first unit; within the current category the
    /// other list keeps its selection.
    void ShowUnit(int id, mervalo::UnitRef unit, bool asTarget);

signals:
    /// A conversion is about to run: `input` from unit `source` of category `id`,
    /// sent whether or not it then succeeds. The all-units window follows it.
    void ConversionStarted(int id, mervalo::UnitRef source, const QString& input);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Reads the user's units file anew; most people have none, which costs one failed open.
    void ReadUserUnits();
    void CreateControls();
    void CreateCategoryButtons();
    void createActions();
    void createMenus();
    void SetTabOrders();
    // Tooltips with each unit's definition on every row of both lists.
    void SetDefinitionTips(const mervalo::QuantityCategory& category);
    // The steps of convertFromLists, unguarded so convertOnEnter can share them.
    void Recompute();
    // Recompute's conversion of the two selections, without the focus step.
    void ConvertSelection();
    // Writes the conversion between two units into Edit2; a failure empties Edit2
    // and is rethrown for the handler's guard to report.
    void ShowConversion(mervalo::UnitRef from, mervalo::UnitRef to);
    // Selects `unit` of the current category in `list`, a multiple with its own row.
    void SelectUnit(mervalo::UnitListBox* list, mervalo::UnitRef unit);
    // Gives Edit1 the focus; selectInputOnFocus runs as the focus arrives.
    void FocusInput();
    std::string InputText() const;
    // The current category's conversion of the input between two units, through
    // the core's one entry point; updates State.
    QString Converted(mervalo::UnitRef from, mervalo::UnitRef to);
    // The same for `input`; the result field's tooltip gives the other values' result.
    QString ConvertedFrom(mervalo::UnitRef from, mervalo::UnitRef to, const QString& input);
    // The result of `input` by the values not chosen (its error message where it has
    // none); empty when nothing is shown.
    QString OtherValue(mervalo::UnitRef from, mervalo::UnitRef to, const QString& input,
                       const QString& shown) const;
    // Edit2's tooltip: `other` where it differs from `shown`, and the units without a
    // definition; empty where there is nothing to say.
    QString OtherValuesTip(mervalo::UnitRef from, mervalo::UnitRef to, const QString& shown,
                           const QString& other) const;
    // Shows DeviationMark and BelowAbsoluteZero where they apply to `shown` (converted
    // from unit `from`), with what they say; hides them for an empty result.
    void ShowMarks(const QString& shown, const QString& other, mervalo::UnitRef from);
    void ShowMark(QAction* mark, const QString& text, QStyle::StandardPixmap icon);
    void CreateModeBadge();
    // Reads the kept favourites and history; a file that cannot be used is set aside
    // and said in the menu or the history window, never in a box at start.
    void ReadKeptPairs();
    // One action per favourite in MenuFavourites, after the fixed ones.
    void FillFavouritesMenu();
    // Selects the pair's category and units; throws when a unit is no longer there.
    void SelectPair(const mervalo::KeptPair& pair);
    // Lists the conversion on screen in the history, where it is one the user made.
    void KeepInHistory();

    // Controls, by role.
    QWidget* clientArea_ = nullptr;             // ClientArea
    QFrame* bevel_ = nullptr;                   // Bevel3
    QFrame* listPanel_ = nullptr;               // Panel1
    mervalo::UnitListBox* fromList_ = nullptr;  // ListBox1
    mervalo::UnitListBox* toList_ = nullptr;    // ListBox2
    QFrame* valuePanel_ = nullptr;              // Panel2
    QLabel* inputLabel_ = nullptr;              // Label1
    QLabel* resultLabel_ = nullptr;             // Label2
    QLabel* modeBadge_ = nullptr;               // ExactModeBadge
    QLineEdit* input_ = nullptr;                // Edit1
    mervalo::ResultEdit* result_ = nullptr;     // Edit2
    QFrame* headingPanel_ = nullptr;            // Panel3
    QLabel* heading_ = nullptr;                 // Label3
    QPushButton* exitButton_ = nullptr;         // BtnExit
    QPushButton* calculatorButton_ = nullptr;   // BitBtn1
    QFrame* categoryTitlePanel_ = nullptr;      // Panel4
    QLabel* categoryTitle_ = nullptr;           // Label4
    QFrame* categoryPanel_ = nullptr;           // PnlCategory
    QPushButton* spareButton1_ = nullptr;       // Button1
    QPushButton* spareButton2_ = nullptr;       // Button2
    Actions actions_;
    Menus menus_;

    int currentCategory_ = 1;
    mervalo::ConversionState state_;
    std::array<QPushButton*, mervalo::kCategoryCount> categoryButtons_{};
    // Built when first opened, so start-up pays nothing for them.
    mervalo::UnitFinder* findUnit_ = nullptr;
    mervalo::AllUnitsWindow* allUnits_ = nullptr;
    mervalo::HistoryWindow* historyWindow_ = nullptr;
    mervalo::FavouritesWindow* favouritesWindow_ = nullptr;
    mervalo::FavouritesStore* favourites_ = nullptr;
    mervalo::HistoryStore* history_ = nullptr;
    // MenuFavourites' actions for the pairs, remade whenever the favourites change.
    QList<QAction*> favouriteActions_;
    // The input of the latest conversion: what the all-units window shows when opened.
    QString convertedInput_;
    // What was wrong in the user's units file ("FILE:LINE: why"), for the finder.
    QStringList userUnitsProblems_;
    // Edit2 shows the result of convertedInput_ (the latest conversion completed).
    bool resultCurrent_ = false;
    std::string decimalSeparator_;
    bool shownOnce_ = false;
    // Edit1 was given the focus while the window was inactive: the focus arrives
    // with the window's activation, and that arrival is Edit1's enter.
    bool enterPending_ = false;
};
