/*
 * Gives the behaviour tests a MainLogic that runs without a window: a temporary data folder, a
 * view and dialogs that record what they are shown. SetUp only fills the folder, so a test can
 * change files before start().
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "behaviour/headless_view.h"
#include "behaviour/main_logic.h"
#include "behaviour/session.h"
#include "support/temp_dir.h"

namespace pdc::testing {

// A small catalogue with round coefficients, so that results can be checked by hand.
inline const std::string TestCatalogue =
    "Model,WMin,WMax,TMin,TMax,WSlope,WInt,TSlope,TInt,WOff1,TOff1,WOff2,TOff2\r\n"
    "Both,40,300,40,250,0.5,0,0.4,0,0.5,0.25,0,0.35\r\n"
    "WideOnly,40,300,0,0,0.5,0,0,0,0.5,0,0,0\r\n"
    "TeleOnly,0,0,40,300,0,0,0.4,0,0,0.5,0,0\r\n"
    "ZeroSlope,40,300,40,300,0,5,0.4,0,0.5,0.5,0,0\r\n"
    "NoEnds,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// In the order of TestCatalogue's lines, since the values index table rows and the model list.
enum Row { BothRow = 0, WideOnlyRow, TeleOnlyRow, ZeroSlopeRow, NoEndsRow };

class LogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.addShippedData();
        m_dir.write("ModelInfo.ini", TestCatalogue);
    }

    // Makes a new MainLogic, so whatever was set on the old one, such as a listener, is gone.
    bool start() {
        m_logic = std::make_unique<MainLogic>(m_view, m_dialogs);
        return m_logic->startUp(m_dir.path());
    }

    // Clicks into a box, types over its whole text and presses Enter.
    void type(int box, const std::string& text) { Gestures(*m_logic, m_view).clickAndType(box, text); }

    std::array<std::string, 4> boxes() const { return m_view.values; }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : m_dialogs.messages) out.push_back(m.text);
        return out;
    }

    TempDir m_dir;
    HeadlessView m_view;
    RecordingDialogs m_dialogs;
    // Declared after the view and the dialogs it works on, so it is destroyed before them.
    std::unique_ptr<MainLogic> m_logic;
};

using Boxes = std::array<std::string, 4>;

}  // namespace pdc::testing
