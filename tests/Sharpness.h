// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a picture of the window was drawn at its size or enlarged from a
// smaller one: text drawn at twice the size has detail inside each 2 x 2
// block of pixels and edges as steep as at the smaller size; a smaller
// picture enlarged has neither.

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

inline int Grey(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y));
}

// Detail inside the 2 x 2 pixel blocks: the mean spread of grey within
// each block. A picture enlarged by repeating pixels has none.
inline double BlockDetail(const QImage &image)
{
    double sum = 0;
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const auto [low, high] = std::minmax(
                {Grey(image, x, y), Grey(image, x + 1, y), Grey(image, x, y + 1), Grey(image, x + 1, y + 1)});
            sum += high - low;
            ++blocks;
        }
    }
    return blocks > 0 ? sum / blocks : 0;
}

// How steep the edges are: the mean of the steepest 2 % of the grey steps
// between neighbouring pixels. A picture enlarged by smoothing has edges
// about half as steep as the original.
inline double EdgeSteepness(const QImage &image)
{
    std::vector<int> steps;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (x + 1 < image.width())
                steps.push_back(std::abs(Grey(image, x + 1, y) - Grey(image, x, y)));
            if (y + 1 < image.height())
                steps.push_back(std::abs(Grey(image, x, y + 1) - Grey(image, x, y)));
        }
    }
    if (steps.empty())
        return 0;
    const auto count = std::max<std::size_t>(1, steps.size() / 50);
    std::partial_sort(steps.begin(), steps.begin() + count, steps.end(), std::greater<>());
    double sum = 0;
    for (std::size_t step = 0; step < count; ++step)
        sum += steps[step];
    return sum / count;
}

// Whether `two`, a part of the window at twice the size, was drawn at that
// size rather than enlarged from `one`, the same part at the size before:
// enlarged, it either repeats pixels (no detail within 2 x 2 blocks) or
// smooths them (edges half as steep).
inline bool DrawnAtTwice(const QImage &two, const QImage &one)
{
    const QImage smoothed = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return BlockDetail(two) >= BlockDetail(smoothed) / 2 && EdgeSteepness(two) >= EdgeSteepness(one) * 3 / 4;
}
