// The main window's controls as a test reaches them: found by their object names, the way a user's
// accessibility tools and UI automation find them (the window keeps its widgets to itself).
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "ui/click_label.h"

namespace vx::testing {

struct MainControls {
    // Every lookup runs once, here, so each field holds what the window had at construction. `w_`
    // is a reference, so `w` must outlive this struct.
    explicit MainControls(QObject& w) : w_(w) {
        Find(cmdJIDOU, "cmdJIDOU");
        Find(cmdSTOP, "cmdSTOP");
        Find(cmdTYUSI, "cmdTYUSI");
        Find(cmdHYOUJI, "cmdHYOUJI");
        Find(cmdRND, "cmdRND");
        Find(cmdEND, "cmdEND");
        Find(cmdModosi, "cmdModosi");
        Find(cmdTimer, "cmdTimer");
        Find(cmdTANTEJUN, "cmdTANTEJUN");
        Find(cmdHINT, "cmdHINT");
        Find(lblM1, "lblM1");
        Find(Label4, "Label4");
        Find(Label5, "Label5");
        Find(lblJikan, "lblJikan");
        Find(Label13, "Label13");
        Find(lblTESU, "lblTESU");
        Find(lblScramble, "lblScramble");
        Find(Frame1, "Frame1");
        // Each array is filled from names with a numeric suffix running from 0 to the array's size
        // minus one: `Label3` has three slots, so it looks up `Label3_0`, `Label3_1` and
        // `Label3_2`.
        FindAll(Label3, "Label3");
        FindAll(Image1, "Image1");
        FindAll(Image2, "Image2");
        FindAll(Label1, "Label1");
        FindAll(Label2, "Label2");
        FindAll(Labn, "Labn");
        FindAll(Labp, "Labp");
        // The timer is not a widget, but `findChild` searches any QObject descendant, so it is
        // found the same way as the buttons.
        Find(Timer1, "Timer1");
        Find(mnuFILE, "mnuFILE");
        Find(mnuHOZON, "mnuHOZON");
        Find(mnuLOAD, "mnuLOAD");
        Find(mnuEND, "mnuEND");
        Find(mnuEDIT, "mnuEDIT");
        Find(mnuUndo, "mnuUndo");
        Find(mnuRedo, "mnuRedo");
        Find(mnuRestore, "mnuRestore");
        Find(mnuNURI, "mnuNURI");
        Find(mnuCOPY, "mnuCOPY");
        Find(mnuPASTE, "mnuPASTE");
        Find(mnuSettei, "mnuSettei");
        Find(mnuRireki, "mnuRireki");
        Find(mnuANIME, "mnuANIME");
        Find(mnuKuzusiKaiten, "mnuKuzusiKaiten");
        Find(mnuKuzusiJoutai, "mnuKuzusiJoutai");
        Find(mnuKAIHOU, "mnuKAIHOU");
        Find(mnuJIDOU, "mnuJIDOU");
        Find(mnuTANTEJUN, "mnuTANTEJUN");
        Find(mnuTANCOPY, "mnuTANCOPY");
        Find(mnuHINT, "mnuHINT");
        Find(mnuPLAYER, "mnuPLAYER");
        Find(mnuTimer, "mnuTimer");
        Find(mnuHaishoku, "mnuHaishoku");
        Find(mnuLanguage, "mnuLanguage");
        Find(mnuJapanese, "mnuJapanese");
        Find(mnuEnglish, "mnuEnglish");
        Find(mnuHELP, "mnuHELP");
        Find(mnuVer, "mnuVer");
        Find(mnuHELPON, "mnuHELPON");
        Find(mnuKeys, "mnuKeys");
    }

    // Every field starts null. It keeps that value if its lookup fails, so a test that goes on
    // after a reported failure gets null here.
    QPushButton* cmdJIDOU = nullptr;
    QPushButton* cmdSTOP = nullptr;
    QPushButton* cmdTYUSI = nullptr;
    QPushButton* cmdHYOUJI = nullptr;
    QPushButton* cmdRND = nullptr;
    QPushButton* cmdEND = nullptr;
    QPushButton* cmdModosi = nullptr;
    QPushButton* cmdTimer = nullptr;
    QPushButton* cmdTANTEJUN = nullptr;
    QPushButton* cmdHINT = nullptr;
    QLabel* lblM1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblJikan = nullptr;
    ClickLabel* Label13 = nullptr;
    QLabel* lblTESU = nullptr;
    QLabel* lblScramble = nullptr;
    QGroupBox* Frame1 = nullptr;
    // The array sizes set how many suffixed names are searched. `Image2` has 30 slots, so the
    // names `Image2_0` through `Image2_29` must all exist.
    std::array<QLabel*, 3> Label3{};
    std::array<ClickLabel*, 9> Image1{};
    std::array<ClickLabel*, 30> Image2{};
    std::array<ClickLabel*, 15> Label1{};
    std::array<ClickLabel*, 20> Label2{};
    std::array<ClickLabel*, 20> Labn{};
    std::array<ClickLabel*, 20> Labp{};
    QTimer* Timer1 = nullptr;
    QMenu* mnuFILE = nullptr;
    QAction* mnuHOZON = nullptr;
    QAction* mnuLOAD = nullptr;
    QAction* mnuEND = nullptr;
    QMenu* mnuEDIT = nullptr;
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuRestore = nullptr;
    QAction* mnuNURI = nullptr;
    QAction* mnuCOPY = nullptr;
    QAction* mnuPASTE = nullptr;
    QMenu* mnuSettei = nullptr;
    QAction* mnuRireki = nullptr;
    QAction* mnuANIME = nullptr;
    QAction* mnuKuzusiKaiten = nullptr;
    QAction* mnuKuzusiJoutai = nullptr;
    QMenu* mnuKAIHOU = nullptr;
    QAction* mnuJIDOU = nullptr;
    QAction* mnuTANTEJUN = nullptr;
    QAction* mnuTANCOPY = nullptr;
    QAction* mnuHINT = nullptr;
    QAction* mnuPLAYER = nullptr;
    QAction* mnuTimer = nullptr;
    QAction* mnuHaishoku = nullptr;
    QMenu* mnuLanguage = nullptr;
    QAction* mnuJapanese = nullptr;
    QAction* mnuEnglish = nullptr;
    QMenu* mnuHELP = nullptr;
    QAction* mnuVer = nullptr;
    QAction* mnuHELPON = nullptr;
    QAction* mnuKeys = nullptr;

private:
    template <class T>
    void Find(T*& slot, const char* name) {
        // `findChild` searches all descendants, not only direct children. It returns a match only
        // if the object also casts to `T`, so a control with the right name but a different type
        // also leaves the slot null.
        slot = w_.findChild<T*>(QString::fromLatin1(name));
        // `ADD_FAILURE` is non-fatal: the constructor keeps looking up the remaining controls, and
        // the test goes on.
        if (!slot) ADD_FAILURE() << "the main window has no control " << name;
    }
    template <class T, std::size_t N>
    void FindAll(std::array<T*, N>& members, const char* name) {
        for (std::size_t i = 0; i < N; ++i) {
            // The name is built as name, underscore, index. With `name` "Labn" and `i` 3 the
            // lookup is for "Labn_3". This is the same scheme the click-target test builds from
            // `kClickArrays`.
            const QString member = QString::fromLatin1(name) + "_" + QString::number(i);
            members[i] = w_.findChild<T*>(member);
            if (!members[i]) ADD_FAILURE() << "the main window has no control " << member.toStdString();
        }
    }
    // The window is only referred to here, never owned or deleted.
    QObject& w_;
};

// The controls of a main window (found anew at each call: windows come and go in a test).
inline MainControls Ui(QObject& w) { return MainControls(w); }

}  // namespace vx::testing
