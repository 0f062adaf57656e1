/*
 * Supplies the doubles that the model tests run on. The property lists are expanded with
 * QM_TEST_STORE into stored members, and TestWorld holds countries and diseases whose own turn
 * methods do nothing, so values change only when the test or the model code under test changes
 * them. Several doubles write down the calls they get for the test to read. TestDiseaseFactory,
 * ScriptedDraws and RecordingModelHost each take a global role in the model while they live, so
 * they must be created before the code that needs them. Free functions at the end help to check on
 * which turns something happened.
 */
#pragma once
#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Records.h"
#include "model/World.h"

#include <QStringList>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <set>

// Plain variants of the four model classes: each abstract property is a member of its own.
#define QM_TEST_STORE(name, T)                                                                                         \
    ModelType<mt::T> name() const override {                                                                           \
        return test_##name;                                                                                            \
    }                                                                                                                  \
    void name(ModelType<mt::T> value) override {                                                                       \
        test_##name = value;                                                                                           \
    }                                                                                                                  \
    ModelType<mt::T> test_##name = {};
// Expands to nothing, whatever the arguments, so the entries of a property list passed to it
// declare nothing here.
#define QM_TEST_NONE(...)

class TestCountry : public Country {
public:
    explicit TestCountry(QString countryId = {}) { id(std::move(countryId)); }
    QM_COUNTRY_PROPERTIES(QM_TEST_STORE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE)
    using Country::TransferPopulation;

    // Moves people between this country's healthy, infected and dead pools; NONE is outside the country.
    double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                              double) override {
        // Logged before anything moves, so it holds the number asked for, even when the pool has
        // fewer people.
        transfers.push_back({number, from, acting, to});
        // Takes at most what the pool holds and returns the amount taken. Fractions are cut off,
        // since the counters are whole numbers. A type without a counter can supply any number.
        const auto take = [&](EPopulationType pool) -> double {
            std::int64_t* counter = Pool(pool);
            if (!counter)
                return number;
            const std::int64_t moved = std::min<std::int64_t>(*counter, std::int64_t(number));
            *counter -= moved;
            return double(moved);
        };
        const double moved = take(from);
        if (std::int64_t* counter = Pool(to))
            *counter += std::int64_t(moved);
        // Returns what could not be moved: asking for 50 from 30 infected moves 30 and returns 20.
        return number - moved;
    }
    void GameUpdate() override {}
    void VehicleArrived(Vehicle& vehicle, int) override { arrived.push_back(vehicle.id); }
    float DroneAttack(Disease*, bool, float) override { return 0; }

    std::vector<int> arrived;
    struct Transfer {
        double number;
        EPopulationType from;
        Disease* acting;
        EPopulationType to;
    };
    // Filled by TransferPopulation in call order. The disease pointers are kept as passed, without
    // ownership, and may be null.
    std::vector<Transfer> transfers;

    // Infected apes have a counter of their own, so moving them leaves totalInfected alone.
    std::int64_t apesInfected = 0;

private:
    // Hands out the counter's address so that the caller can both read and change it. Null means
    // outside the country: TransferPopulation then takes without limit or lets people leave
    // uncounted.
    std::int64_t* Pool(EPopulationType pool) {
        switch (pool) {
        case EPopulationType::HEALTHY:
            return &test_healthyPopulation;
        case EPopulationType::INFECTED:
            return &test_totalInfected;
        case EPopulationType::DEAD:
            return &test_deadPopulation;
        case EPopulationType::APE_INFECTED:
            return &apesInfected;
        default:
            return nullptr;
        }
    }
};

class TestLocalDisease : public LocalDisease {
public:
    QM_LOCAL_DISEASE_PROPERTIES(QM_TEST_STORE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE)
    void GameUpdate() override {}
    float GetPublicOrderEffect() override { return 0; }
};

// A disease that the test steers through its fields: evolving costs the same for each technology,
// and the Custom calls end up as text in calls.
class TestDisease : public Disease {
public:
    explicit TestDisease(QString diseaseName = {}) { name = std::move(diseaseName); }
    QM_DISEASE_PROPERTIES(QM_TEST_STORE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE, QM_TEST_NONE)

    void Initialise() override {}
    void GameUpdate() override {}
    int GetScore(bool, bool) override { return 0; }
    // Links the new record to both sides before the disease takes ownership of it. The country
    // then gets a plain pointer to the same object. The country must not be null.
    LocalDisease* CreateLocalDisease(Country* c) override {
        auto local = std::make_unique<TestLocalDisease>();
        local->disease = this;
        local->country(c);
        LocalDisease* raw = AdoptLocalDisease(std::move(local));
        c->AddLocalDisease(raw);
        return raw;
    }
    int GetEvolveCost(const Technology&) override { return evolveCost; }
    int GetDeEvolveCost(const Technology&) override { return deEvolveCost; }
    void OnBonusIconClicked(BonusIcon&) override {}
    // A null country is written as "null", so a test can tell such a call from one with a country.
    void CustomCreateVampire(Country* c) override { calls.append("CustomCreateVampire:" + (c ? c->id() : "null")); }
    void CustomForceQellSpawn(Country* c) override { calls.append("CustomForceQellSpawn:" + (c ? c->id() : "null")); }
    // For country uk and 2.5 this logs "CustomHealVampires:uk:2.5"; the overload without a country
    // logs "CustomHealVampires:2.5".
    void CustomHealVampires(Country* c, float f) override {
        calls.append("CustomHealVampires:" + (c ? c->id() : "null") + ":" + QString::number(f));
    }
    void CustomHealVampires(float f) override { calls.append("CustomHealVampires:" + QString::number(f)); }

    int evolveCost = 0;
    int deEvolveCost = 0;
    QStringList calls;
};

class TestWorld : public World {
public:
    // Virtual calls on this object made during Start reach the overrides of TestWorld, not those
    // of a class derived from it, such as SavedWorld.
    TestWorld() { Start(); }
    void StartSimulation() override {}
    // Only notes the turn, which lets a test see when the world asked for an update.
    void DoGameUpdate(int turn) override { updates.push_back(turn); }
    Disease* CreateDisease() override { return nullptr; }
    Country* CreateCountry() override { return nullptr; }

    TestDisease* Add(QString name) {
        // The cast relies on AddDisease returning the very object it was given.
        auto* d = static_cast<TestDisease*>(AddDisease(std::make_unique<TestDisease>(std::move(name))));
        // Applies to each disease added this way, so a test that needs other values must set them
        // after Add.
        d->recentEventCounter(1000);
        d->showExtraPopups(true);
        return d;
    }
    TestCountry* AddTestCountry(QString id) {
        return static_cast<TestCountry*>(AddCountry(std::make_unique<TestCountry>(std::move(id))));
    }

    std::vector<int> updates;
};

/// A world that the importer fills with plain test countries.
class SavedWorld : public TestWorld {
public:
    // The world keeps no hold on the new country here; the caller has to take ownership.
    Country* CreateCountry() override { return new TestCountry; }
};

#undef QM_TEST_NONE

/// Makes the importers create test diseases while it lives; the factory before it comes back afterwards.
class TestDiseaseFactory {
public:
    // Registering returns the factory that was in place, which is kept for the destructor. The
    // game type is ignored.
    TestDiseaseFactory()
        : previous(DataImporter::RegisterDiseaseFactory([](GameType) { return std::make_unique<TestDisease>(); })) {}
    // When two of these are nested, the inner one must go first, or the wrong factory stays
    // registered. Local variables do this by themselves.
    ~TestDiseaseFactory() { DataImporter::RegisterDiseaseFactory(std::move(previous)); }
    // A copy would put the earlier factory back a second time, so copying is ruled out.
    TestDiseaseFactory(const TestDiseaseFactory&) = delete;
    TestDiseaseFactory& operator=(const TestDiseaseFactory&) = delete;

private:
    DataImporter::DiseaseFactory previous;
};

/// Draws given in advance, in order; a test fails when the model draws more or differently than it scripted.
class ScriptedDraws : public RandomSource {
public:
    explicit ScriptedDraws(std::deque<double> values = {}) : values(std::move(values)), scope(*this) {}
    std::int64_t Range(std::int64_t low, std::int64_t high) override {
        // Recorded before the checks, so even a failing draw leaves its bounds for the test to
        // inspect.
        ranges.push_back({low, high});
        if (values.empty()) {
            ADD_FAILURE() << "unscripted draw in [" << low << ", " << high << ")";
            return low;
        }
        const auto v = std::int64_t(values.front());
        values.pop_front();
        // The upper bound is excluded: for 0 and 3, a scripted 2 passes, while 3 fails and 0 is
        // returned. An empty range, such as 3 and 3, accepts only its lower bound.
        const bool inside = (v >= low && v < high) || (high <= low && v == low);
        EXPECT_TRUE(inside) << v << " outside [" << low << ", " << high << ")";
        return inside ? v : low; // the model may index with the draw: keep the run going to its checks
    }
    // Returns the scripted value without checking its range and adds nothing to ranges.
    float Unit() override {
        if (values.empty()) {
            ADD_FAILURE() << "unscripted unit draw";
            return 0;
        }
        const float v = float(values.front());
        values.pop_front();
        return v;
    }
    // Range and Unit take from the same queue, so values must be listed in the order in which the
    // model draws, whichever method it uses.
    std::deque<double> values;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;

private:
    // Declared last so that the queue is ready before this source comes into use, and is still
    // there when the scope ends.
    RandomSource::Scope scope;
};

/// The distinct gaps between the turns of a rising list.
inline std::set<int> Gaps(const std::vector<int>& turns) {
    std::set<int> gaps;
    // Starts at the second turn, so a list of none or one gives an empty set. Turns 2, 5, 8 and 12
    // give the gaps 3 and 4.
    for (std::size_t i = 1; i < turns.size(); ++i) {
        gaps.insert(turns[i] - turns[i - 1]);
    }
    return gaps;
}

/// Every whole number from `low` to `high`.
inline std::set<int> Span(int low, int high) {
    std::set<int> span;
    // Both ends are included: 2 and 4 give 2, 3 and 4, ready to compare with a result of Gaps. If
    // low is above high, the set is empty.
    for (int i = low; i <= high; ++i) {
        span.insert(i);
    }
    return span;
}

/// How many of the world's bonus icons are of one type.
inline std::int64_t BonusIconsOf(World& world, EBonusIconType type) {
    const QList<std::shared_ptr<BonusIcon>>& icons = world.GetBonusIcons();
    return std::count_if(icons.begin(), icons.end(),
                         [type](const std::shared_ptr<BonusIcon>& icon) { return icon->type == type; });
}

/// The turns from 0 to `last` on which the disease's own turn raised its points, each checked to be a raise by one.
inline std::vector<int> TurnsThatPayOnePoint(World& world, Disease& d, int last) {
    std::vector<int> paid;
    for (int turn = 0; turn <= last; ++turn) {
        world.DiseaseTurn(turn);
        // Read after DiseaseTurn, so points that the world's step changes are not counted as the
        // disease's own.
        const int before = d.evoPoints();
        d.GameUpdate();
        if (d.evoPoints() != before) {
            // A fall in points or a raise by more than one is reported here, yet the turn is still
            // listed. EXPECT is needed because ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_EQ(d.evoPoints(), before + 1) << turn;
            paid.push_back(turn);
        }
    }
    return paid;
}

/// A worm disease places no DNA bubble within 25 turns of its last worm bubble; a roll that always wins shows it.
struct WormPause {
    EDiseaseType type;
    int sinceWormBubble;
    bool bubble;
};
// The first two rows mark the edge: at 25 turns there is still no bubble, at 26 there is. The
// third shows that another type does not wait, even at 0.
inline constexpr WormPause wormPauses[] = {
    {EDiseaseType::TOLVAN, 25, false}, {EDiseaseType::TOLVAN, 26, true}, {EDiseaseType::BACTERIA, 0, true}};

/// A game host that records what the model tells it and answers from its fields.
class RecordingModelHost : public ModelHost {
public:
    RecordingModelHost() : scope(*this) {}
    GameType gameType() const override { return type; }
    bool isMultiplayerGame() const override { return multiplayer; }
    bool isAIGame() const override { return ai; }
    bool hasGame() const override { return true; }
    // Keeps only the kind and the text, as "kind: text"; the two numbers and the disease are
    // dropped.
    void AddReplayEvent(const QString& kind, int, int, Disease*, const QString& text) override {
        replay.append(kind + ": " + text);
    }
    Disease* localPlayerDisease() const override { return local; }
    Disease* opponentPlayerDisease() const override { return opponent; }
    QString GetDisplayDate() override { return QStringLiteral("1 May"); }
    bool IsModuleSectionComplete(const QString&) override { return freePlayComplete; }
    // Returns instead of throwing, so the model code that hit the placeholder carries on with its
    // own default result.
    void NotImplemented(const QString& operation) override { placeholders.append(operation); }

    // The defaults describe a classic game for one player with no diseases set. Tests change these
    // fields on the live host, and the next question from the model gets the new answer.
    GameType type = GameType::Classic;
    bool multiplayer = false;
    bool ai = false;
    bool freePlayComplete = true;
    Disease* local = nullptr;
    Disease* opponent = nullptr;
    QStringList replay;
    QStringList placeholders;

private:
    // Makes this host the current one until it is destroyed; then the one before it answers again.
    ModelHost::Scope scope;
};
