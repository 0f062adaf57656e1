/*
 * Lets a schema be written as nested brace lists. A factory such as Integer starts a Builder, its
 * chained calls fill the new property, and the finished chain converts to a Line that Section
 * collects. Ownership moves one way, from Builder to Line to Section to the record, so a table is
 * used up by the first record built from it. What is set here are defaults and rules; the value
 * itself comes later, when the record calls Init.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "document/properties/DateProperty.h"
#include "document/properties/IconProperty.h"
#include "document/properties/LabSubSection.h"
#include "document/properties/ListProperties.h"
#include "document/properties/StatusProperties.h"
#include "document/properties/TextProperties.h"
#include "document/properties/ToggleProperty.h"
#include "document/properties/ValueProperties.h"

/// Schemas as tables: each property is one line that names its class, id, texts, default and rules.
///     Section("UI_Scenario_Overview_Title", {
///         Text("scen_title").Title("UI_Scenario_Name").Help("Help_Scenario_Name").Limit(30),
///         Date("scen_created_date").Hidden(),
///     }),
namespace schema {

/// A schema's texts are literals: each is made into a QString once and shared by every record built from it.
struct Name {
    // Both constructors are implicit, so a table line can give a literal or a QString. Only
    // literals go through the shared table.
    Name(const char* literal);
    Name(QString text) : text(std::move(text)) {}
    QString text;
};

/// One line of a section. Lines are moved out of the brace list, so that a table can be written as one.
struct Line {
    // An initializer_list hands out const elements, and mutable is what lets Section move the
    // pointer out. The line is empty afterwards.
    mutable std::unique_ptr<Property> property;
};

// Owns one property while its table line is evaluated. The setters take an rvalue builder and pass
// the same one on, so a chain works on a single temporary. A setter is compiled only where it is
// used: Limit on a ToggleProperty, which has no limit, is an error at that table line.
template <typename P>
class Builder {
public:
    explicit Builder(Name id) : p(std::make_unique<P>(std::move(id.text))) {}
    Builder&& Title(Name tag) && { return p->textId = std::move(tag.text), std::move(*this); }
    Builder&& Help(Name tag) && { return p->helpId = std::move(tag.text), std::move(*this); }
    Builder&& Hidden() && { return p->isShow = false, std::move(*this); }
    Builder&& NoExport() && { return p->isExport = false, std::move(*this); }
    // Appends, so repeated calls add up, and all the requirements must hold together.
    Builder&& ShowWhen(std::initializer_list<Requirement> reqs) && {
        p->showRequirements.insert(p->showRequirements.end(), reqs);
        return std::move(*this);
    }
    Builder&& ExportWhen(std::initializer_list<Requirement> reqs) && {
        p->exportRequirements.insert(p->exportRequirements.end(), reqs);
        return std::move(*this);
    }
    // The field is picked at compile time: a class with a defaultValues member gets the value
    // there, any other class in defaultValue.
    template <typename V>
    Builder&& Default(V value) && {
        if constexpr (requires { p->defaultValues; })
            p->defaultValues = std::move(value);
        else
            p->defaultValue = std::move(value);
        return std::move(*this);
    }
    Builder&& Limit(int limit) && {
        p->limit = limit;
        return std::move(*this);
    }
    Builder&& Placeholder(Name tag) && {
        p->placeholderTextId = std::move(tag.text);
        return std::move(*this);
    }
    // Both bounds share one type, so Range(0, 1.5) does not compile while Range(0.0, 1.5) does.
    template <typename V>
    Builder&& Range(V minimum, V maximum) && {
        p->minimum = minimum;
        p->maximum = maximum;
        return std::move(*this);
    }
    /// Anything else a line needs, as a function of the property.
    template <typename F>
    Builder&& With(F&& set) && {
        set(*p);
        return std::move(*this);
    }
    // Ends the chain: the property is handed on as a plain Property and the builder is left empty.
    operator Line() && { return Line{std::move(p)}; }

private:
    std::unique_ptr<P> p;
};

/// A section of a table; the record that builds it takes its properties.
struct Section {
    // Keeps the order of the brace list, which is also the order of Init and of the exported
    // lines.
    Section(Name id, std::initializer_list<Line> lines) : id(std::move(id.text)) {
        for (const auto& line : lines)
            properties.push_back(std::move(line.property));
    }
    Section&& NoExport() && { return isExport = false, std::move(*this); }
    Section&& ShowWhen(std::initializer_list<Requirement> reqs) && {
        showRequirements.insert(showRequirements.end(), reqs);
        return std::move(*this);
    }

    QString id;
    bool isExport = true;
    std::vector<Requirement> showRequirements;
    // Mutable for the same reason as in Line: Build sees its sections as const and still has to
    // take the properties.
    mutable std::vector<std::unique_ptr<Property>> properties;
};

inline Builder<TextProperty> Text(Name id) {
    return Builder<TextProperty>(std::move(id));
}
inline Builder<LongTextProperty> LongText(Name id) {
    return Builder<LongTextProperty>(std::move(id));
}
inline Builder<LabelProperty> Label(Name id) {
    return Builder<LabelProperty>(std::move(id));
}
inline Builder<IntegerProperty> Integer(Name id) {
    return Builder<IntegerProperty>(std::move(id));
}
inline Builder<LongProperty> Long(Name id) {
    return Builder<LongProperty>(std::move(id));
}
inline Builder<FloatProperty> Float(Name id) {
    return Builder<FloatProperty>(std::move(id));
}
inline Builder<ToggleProperty> Toggle(Name id) {
    return Builder<ToggleProperty>(std::move(id));
}
inline Builder<SelectionProperty> Selection(Name id, SelectionProperty::SelectionType kind) {
    // With returns a reference to the temporary builder, so the result is moved out of it before
    // the temporary dies at the end of the statement.
    return std::move(Builder<SelectionProperty>(std::move(id)).With([kind](auto& p) { p.selectionType = kind; }));
}
inline Builder<DateProperty> Date(Name id) {
    return Builder<DateProperty>(std::move(id));
}
inline Builder<IconProperty> Icon(Name id, Game::IconType kind, int width = 0, int height = 0) {
    return std::move(Builder<IconProperty>(std::move(id)).With([=](auto& p) {
        p.iconType = kind;
        p.width = width;
        p.height = height;
    }));
}
// Serves classes without a factory of their own, as in Make<BorderStatusProperty>("x").
template <typename P>
Builder<P> Make(Name id) {
    return Builder<P>(std::move(id));
}

} // namespace schema
