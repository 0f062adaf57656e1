#include "event_editor/syntax/OutcomeConverter.h"

#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/EffectConverter.h"
#include "event_editor/syntax/RecordText.h"
#include "platform/Log.h"

namespace {
template <typename T>
const T* SourceOf(const EventNode& node) {
    return node.Source ? std::get_if<T>(node.Source.get()) : nullptr;
}

std::optional<ELogicalOp> LinkOf(const QString& kind) {
    if (kind == u"always")
        return ELogicalOp::ALWAYS;
    if (kind == u"if")
        return ELogicalOp::IF;
    if (kind == u"elseif")
        return ELogicalOp::ELSEIF;
    if (kind == u"else")
        return ELogicalOp::ELSE;
    return std::nullopt;
}

const std::vector<ParameterEffect>& LocalEffects(const EventOutcome& outcome) {
    static const std::vector<ParameterEffect> none;
    return outcome.localEffect && outcome.localEffect->parameterEffects ? *outcome.localEffect->parameterEffects : none;
}

// The outcome of one node: the record it was read from with what the node shows written over it.
EventOutcome OutcomeFromNode(const EventNode& node, ELogicalOp link, const SyntaxContext& context) {
    const EventOutcome* source = SourceOf<EventOutcome>(node);
    EventOutcome outcome = source ? *source : EventOutcome();
    outcome.logicalOp = link;
    if (link == ELogicalOp::IF || link == ELogicalOp::ELSEIF) {
        if (const EventNode* pair = node.Find(u"condition", true))
            ConditionConverter::PairIntoOutcome(*pair, outcome, context);
    }
    const EventNode* effects = node.Find(u"effects", true);
    const bool hadNews = outcome.popupTitle.has_value();
    std::vector<ParameterEffect> list;
    bool hasNews = false;
    if (effects) {
        for (const auto& child : effects->Children)
            hasNews = hasNews || (child.Label && child.Label->compare(u"news", Qt::CaseInsensitive) == 0);
        list = EffectConverter::EffectsFromTree(*effects, outcome, context);
    }
    if (hadNews && !hasNews)
        EffectConverter::RemoveNews(outcome);
    // An outcome read without local effects keeps that form while it has none.
    if (!list.empty() || (outcome.localEffect && outcome.localEffect->parameterEffects &&
                          !outcome.localEffect->parameterEffects->empty())) {
        if (!outcome.localEffect)
            outcome.localEffect.emplace();
        outcome.localEffect->parameterEffects = std::move(list);
    } else if (!source) {
        outcome.localEffect.emplace();
        outcome.localEffect->parameterEffects.emplace();
    }
    return outcome;
}
} // namespace

std::vector<EventOutcome> OutcomeConverter::XMLFromTree(const EventNode& chain, const SyntaxContext& context) {
    std::vector<EventOutcome> outcomes;
    for (const auto& node : chain.Children) {
        auto part = OutcomesFromNode(node, context);
        outcomes.insert(outcomes.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return outcomes;
}

std::vector<EventOutcome> OutcomeConverter::OutcomesFromNode(const EventNode& node, const SyntaxContext& context) {
    if (node.IsPreserved()) {
        if (const auto* source = SourceOf<EventOutcome>(node))
            return {*source};
        return {};
    }
    const auto link = node.Is(u"conditional") ? LinkOf(node.Data.value_or(QString())) : std::nullopt;
    if (!link)
        return {};
    std::vector<EventOutcome> outcomes{OutcomeFromNode(node, *link, context)};
    if (*link == ELogicalOp::IF) {
        if (const EventNode* elses = node.Find(u"elses", true)) {
            for (const auto& branch : elses->Children) {
                auto part = OutcomesFromNode(branch, context);
                outcomes.insert(outcomes.end(), part.begin(), part.end());
            }
        }
    }
    return outcomes;
}

EventNode OutcomeConverter::TreeFromOutcome(const EventOutcome& outcome, const QString& kind,
                                            const SyntaxContext& context) {
    EventNode node(QStringLiteral("conditional"), kind);
    if (kind == u"if" || kind == u"elseif")
        node.Children.push_back(ConditionConverter::TreeFromPair(outcome, context));
    node.Children.push_back(EffectConverter::TreeFromEffects(LocalEffects(outcome), outcome, context));
    return std::move(node).From(outcome);
}

EventNode OutcomeConverter::TreeFromXML(const std::optional<std::vector<EventOutcome>>& outcomes,
                                        const SyntaxContext& context) {
    EventNode chain(QStringLiteral("do"), std::nullopt, {}, QStringLiteral("outcomes"));
    if (!outcomes)
        return chain;
    // The if node that later else-ifs and an else attach to, while the chain allows it.
    EventNode* openIf = nullptr;
    bool openIfHasElse = false;
    for (const auto& outcome : *outcomes) {
        switch (outcome.logicalOp) {
        case ELogicalOp::ALWAYS:
            chain.Children.push_back(TreeFromOutcome(outcome, QStringLiteral("always"), context));
            openIf = nullptr;
            continue;
        case ELogicalOp::IF: {
            EventNode node = TreeFromOutcome(outcome, QStringLiteral("if"), context);
            node.Children.emplace_back(QStringLiteral("do"), QStringLiteral("elses"), std::vector<EventNode>{},
                                       QStringLiteral("elses"));
            chain.Children.push_back(std::move(node));
            openIf = &chain.Children.back();
            openIfHasElse = false;
            continue;
        }
        case ELogicalOp::ELSEIF:
        case ELogicalOp::ELSE:
            if (openIf && !openIfHasElse) {
                const bool isElse = outcome.logicalOp == ELogicalOp::ELSE;
                openIf->Children.back().Children.push_back(
                    TreeFromOutcome(outcome, isElse ? QStringLiteral("else") : QStringLiteral("elseif"), context));
                openIfHasElse = isElse;
                continue;
            }
            break;
        default:
            break;
        }
        chain.Children.push_back(EventNode::Preserved(recordtext::Outcome(outcome), outcome));
        openIf = nullptr;
    }
    return chain;
}

EventNode OutcomeConverter::NewOutcome(const QString& kind) {
    EventNode node(QStringLiteral("conditional"), kind);
    if (kind == u"if" || kind == u"elseif")
        node.Children.push_back(ConditionConverter::BlankPair());
    node.Children.emplace_back(QStringLiteral("do"), QStringLiteral("effects"), std::vector<EventNode>{},
                               QStringLiteral("effects"));
    if (kind == u"if")
        node.Children.emplace_back(QStringLiteral("do"), QStringLiteral("elses"), std::vector<EventNode>{},
                                   QStringLiteral("elses"));
    return node;
}
