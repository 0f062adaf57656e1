#pragma once
#include "model/ModelUtils.h"

#include <QList>
#include <optional>

/// A weighted random choice among objects, in the order they were added.
template <typename T>
class RandomPicker {
public:
    QList<T> objects;
    QList<float> weights;

    void Add(T ob, float weight) {
        totalWeight += weight;
        objects.append(std::move(ob));
        weights.append(weight);
    }
    /// One candidate with probability proportional to its weight; nothing from an empty picker, without a draw.
    std::optional<T> Pick() const {
        if (objects.isEmpty())
            return std::nullopt;
        float r = ModelUtils::FloatRand(0, totalWeight);
        qsizetype i = 0;
        while (i < objects.size() - 1 && weights[i] < r) {
            r -= weights[i];
            ++i;
        }
        return objects[i];
    }

private:
    float totalWeight = 0;
};
