#pragma once
#include "sim_multi/MultiAIController.h"

/// The computer opponent of a versus game: it always plays the second disease.
class MPAIController : public MultiAIController {
public:
    MPAIController() : MultiAIController(1) {}
};
