#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// A value inserted into a message: a value path such as "disease.name", or a fixed literal.
struct StringParameter {
    std::optional<QString> field;
    std::optional<QString> literal;
    /// A remembered disease whose id the path takes instead of the acting disease's.
    std::optional<QString> reference;

    StringParameter() = default;
    StringParameter(std::optional<QString> field, std::optional<QString> literal)
        : field(std::move(field)), literal(std::move(literal)) {}
};

/// A message text (or a text key of the game) with the values to insert into it.
struct ParameterisedString {
    std::optional<QString> text;
    std::optional<std::vector<StringParameter>> parameters;
    /// As a news message: published only while the disease has not been noticed.
    bool onlyIfNotNoticed = false;
    /// False on final texts that are not to be translated.
    bool useLocalisation = true;

    ParameterisedString() = default;
    explicit ParameterisedString(QString text) : text(std::move(text)), parameters(std::vector<StringParameter>{}) {}
    ParameterisedString(QString text, const QStringList& fieldNames) : ParameterisedString(std::move(text)) {
        for (const auto& name : fieldNames)
            parameters->emplace_back(name, std::nullopt);
    }
    ParameterisedString(QString text, std::vector<StringParameter> given) : ParameterisedString(std::move(text)) {
        *parameters = std::move(given);
    }
};

/// The game-end message that an outcome shows.
struct GameEndMessageSettings {
    std::optional<QString> icon;
    std::optional<ParameterisedString> title;
    std::optional<ParameterisedString> text;
};
