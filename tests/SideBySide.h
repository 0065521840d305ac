// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillModel.h"
#include "FormObserver.h"
#include "Trainer.h"

#include <functional>
#include <memory>
#include <vector>

// The real window and the independent model of the rules, side by side:
// both take their draws from one tape, in the same order, and the observer
// reads the window in the model's terms so that the two can be compared.
class SideBySide
{
public:
    // more gives the next draw when the model has read the whole tape; it
    // goes on the tape and into the window's queue. Without it the model
    // reads -1 past the tape, a draw that no rule accepts.
    explicit SideBySide(std::function<double()> more = {})
        : m_more(std::move(more))
    { }

    SideBySide(const SideBySide &) = delete;
    SideBySide &operator=(const SideBySide &) = delete;

    Trainer trainer;
    std::vector<double> tape;
    std::unique_ptr<FormObserver> observer;
    std::unique_ptr<drillmodel::DrillModel> model;

    // A draw for both sides.
    void pin(double value)
    {
        tape.push_back(value);
        trainer.draws.values.push_back(value);
    }

    // The first tasks, as Trainer::start draws them.
    void pinTasks(int binHex, int toPattern, int toDecimal)
    {
        Draws tasks;
        tasks.binHex(binHex);
        tasks.u2(toPattern);
        tasks.u2(toDecimal);
        for (const double value : tasks.values)
            pin(value);
    }

    // The window, not yet shown, its observer and the model.
    void build()
    {
        trainer.build();
        observer = std::make_unique<FormObserver>(*trainer.form);
        model = std::make_unique<drillmodel::DrillModel>(
            [this] {
                if (m_modelDraws == tape.size()) {
                    if (!m_more)
                        return -1.0;
                    pin(m_more());
                }
                return tape[m_modelDraws++];
            },
            trainer.colour("Label6").rgb() & 0xFFFFFF,
            static_cast<std::size_t>(observer->EditBox(drillmodel::Drill::BinHex)->maxLength()));
    }

    // Shows and first activates the window, and the model with it. Returns
    // false when the window did not become active.
    [[nodiscard]] bool activate()
    {
        if (!trainer.activate())
            return false;
        model->BeginAction();
        model->Activate();
        return true;
    }

    // What the window shows now, in the model's terms.
    drillmodel::State read() const { return observer->Read(trainer.draws, tape.size()); }

private:
    std::function<double()> m_more;
    std::size_t m_modelDraws = 0;
};
