// SPDX-License-Identifier: GPL-3.0-or-later
// "Circuits": a board of nine places on which the child builds a direct-current circuit from
// batteries, lamps, switches and wires, then simulates it. While it runs, the paths that carry
// current are drawn in light red, lamps glow with their current, the post voltages are shown
// over the posts and a short circuit is reported; clicking a lamp burns it out or repairs it,
// clicking a switch opens or closes it. The board lives in the settings record, so it is there
// again next time. Under the designed window: Save board, Open board and the ready boards to
// start from, and a meter that reads the current of the lamp the mouse is on and names the
// overloaded element of a short circuit.
#pragma once

#include "frame/item_builder.h"
#include "frame/activity_window.h"
#include "platform/controls.h"
#include "platform/sim_strip.h"
#include "platform/sound.h"
#include "sims/circuits/circuit_board.h"
#include "sims/circuits/circuit_solver.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <memory>

class QComboBox;
class Surface;
class SurfaceView;

namespace circuits {
class CircuitScene;
}

class CircuitWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit CircuitWindow(ActivityContext &context, QWidget *parent = nullptr);
    ~CircuitWindow() override;

    bool building() const { return editMode_; }
    int selectedPlace() const { return selectedPlace_; }
    const circuits::BoardDisplay &shown() const { return display_; }
    Surface &board() { return *surface_; }

    // The controls by their names, for tests.
    SurfaceView *picCirc() const { return view_; }
    QWidget *fraElement() const { return fraElement_; }
    ThreeDButton *cmdElement(int i) const { return cmdElement_.as<ThreeDButton>(i); }
    QPushButton *cmdCancelE() const { return cmdCancelE_; }
    QPushButton *cmdSim() const { return cmdSim_; }
    QPushButton *cmdClear() const { return cmdClear_; }
    ThreeDButton *cmdExit() const { return cmdExit_; }
    ThreeDButton *cmdHelp() const { return cmdHelp_; }
    QLabel *lblVolt(int post) const { return lblVolt_[static_cast<std::size_t>(post)]; }
    QLabel *imgArrow(int post) const { return imgArrow_[static_cast<std::size_t>(post)]; }
    QLabel *lblShort() const { return lblShort_; }
    QLabel *txtMessage() const { return txtMessage_; }
    // The Clear question while it is up.
    QMessageBox *clearQuestion() const { return clearQuestion_; }

    // A click on the board at a point in its units.
    void clickBoard(QPointF at);
    // The mouse over the board at a point in its units: while simulating, the meter reads the
    // current of the lamp there.
    void hoverBoard(QPointF at);

    // Under the designed window: boards saved, opened and the ready ones, and the meter.
    SimStrip *strip() const { return strip_; }
    ThreeDButton *cmdSaveBoard() const { return cmdSaveBoard_; }
    ThreeDButton *cmdOpenBoard() const { return cmdOpenBoard_; }
    QComboBox *cboReady() const { return cboReady_; }
    QLabel *lblMeter() const { return lblMeter_; }
    // The element carrying the largest current above the short-circuit limit; 0 for none.
    int overloadedPlace() const;
    // Builds this board in place of the one there (building only).
    void setBoard(const circuits::Board &board);
    // The place the keyboard cursor stands on (1 to 9).
    int cursorPlace() const { return cursorPlace_; }

protected:
    void stopActivity() override;
    // With the board focused, the arrows move the cursor over the places and Enter or Space
    // acts on its place as a click does; in the element chooser the arrows go from element to
    // element and Escape closes it.
    bool takeKey(QKeyEvent &event, QWidget &target) override;

private:
    circuits::Board &codes();
    void drawBoard();
    void openChooser(int place);
    void putElement(int button);
    void startSimulating();
    void stopSimulating();
    void solveAndShow();
    void askToClear();
    void clearBoard();
    void exitClicked();
    // Lamps repaired and switches opened: the board as it is built and stored.
    void restoreBuiltBoard();
    void saveBoard();
    void openBoard();
    void readyChosen(int index);
    // The meter: a lamp's current, the overloaded element, or what it can do.
    void showMeter(int lampPlace);
    void moveCursor(int place);
    // Tells a screen reader the cursor's place, the board and, while simulating, the voltages.
    void describeBoard();
    QString placeText(int place);
    void closeChooser();
    bool chooserKey(QKeyEvent &event, QWidget &target);

    std::unique_ptr<Surface> surface_;
    std::unique_ptr<circuits::CircuitScene> scene_;
    SurfaceView *view_ = nullptr;
    QWidget *fraElement_ = nullptr;
    ControlArray cmdElement_;
    QPushButton *cmdCancelE_ = nullptr;
    QPushButton *cmdSim_ = nullptr;
    QPushButton *cmdClear_ = nullptr;
    ThreeDButton *cmdExit_ = nullptr;
    ThreeDButton *cmdHelp_ = nullptr;
    std::array<QLabel *, 5> lblVolt_{};
    std::array<QLabel *, 5> imgArrow_{};
    QLabel *lblShort_ = nullptr;
    QLabel *txtMessage_ = nullptr;
    QPointer<QMessageBox> clearQuestion_;
    SimStrip *strip_ = nullptr;
    ThreeDButton *cmdSaveBoard_ = nullptr;
    ThreeDButton *cmdOpenBoard_ = nullptr;
    QComboBox *cboReady_ = nullptr;
    QLabel *lblMeter_ = nullptr;

    SoundBuffer dingSound_;
    SoundBuffer uhOhSound_;
    bool editMode_ = true;
    int selectedPlace_ = 1;
    int cursorPlace_ = 1;
    circuits::Counts counts_;
    circuits::Solution solution_;
    circuits::BoardDisplay display_;
    // The simulation on the child's record, with the board tried.
    work::ItemBuilder run_;
};

ActivityWindow *createCircuitWindow(ActivityContext &context);
