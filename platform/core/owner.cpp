/*
 * Frees the cell with its last `Lifeline`, which may outlive the owner.
 */
#include "platform/core/owner.h"

namespace Platform {

Lifeline::~Lifeline() {
    if (_cell && --_cell->references == 0) delete _cell;
}

}  // namespace Platform
