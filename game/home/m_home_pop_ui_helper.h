#pragma once

/// Decides what greets the player back in the park.
namespace Menagerie::MHomePopUIHelper {

/// The way home after the launch, a level or a guide chain: the first pop-up that is due, or else the home screen.
void OpenHomeAndCheckPopPanel();

}  // namespace Menagerie::MHomePopUIHelper
