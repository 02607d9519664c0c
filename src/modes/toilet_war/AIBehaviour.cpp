/*
 * Switches a brain on and starts its state machine in Idle.
 */
#include "modes/toilet_war/AIBehaviour.h"

void AIBehaviour::StartCalculating() {
    isCalculating = true;
    if (fsm) fsm->Start(int(AiState::Idle));
}
