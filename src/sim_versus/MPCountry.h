#pragma once
#include "sim_multi/MultiCountry.h"
#include "sim_versus/MPCountryData.h"

#include <QByteArray>

/// A country of a versus game: the shared multiplayer country over a versus record, with its id and nuclear flag.
class MPCountry : public MultiCountry {
public:
    MPCountry();

    MPCountryData mData;

    QString id() const override { return QString::fromUtf8(mData.id); }
    void id(QString value) override;
    bool isNuclear() const override { return mData.isNuclear; }
    void isNuclear(bool value) override { mData.isNuclear = value; }
    // Properties of the co-operative game: fixed here, and writes are ignored.
    int infectBoostCount() const override { return 0; }
    void infectBoostCount(int) override {}
    int lethalBoostCount() const override { return 0; }
    void lethalBoostCount(int) override {}
    int coopLabDiseaseId() const override { return 0; }
    void coopLabDiseaseId(int) override {}
    bool doubleInfected() const override { return false; }
    void doubleInfected(bool) override {}
    ECoopLabState coopLabStatus() const override { return ECoopLabState::COOP_LAB_NONE; }
    void coopLabStatus(ECoopLabState) override {}

    void GameUpdate() override;

    /// Checks that the library reads and writes the country record at the model's layout.
    static bool TestLibrary();

private:
    QByteArray idText; // owns the text that the record's `id` points at
};
