// The way from a card screen to the place that sells a kind of card.
#pragma once

/// Opens the building that sells slave cards of that type. Any other type leads nowhere.
void GoToBuildingOf(int cardType);
