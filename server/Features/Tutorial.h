// The tutorial's progress, which the client decides and the server keeps, and the rewards of its guides.
#pragma once

namespace server {

class Player;

/// As if every guide had been seen. The guide missions stay to be done.
void skipTutorial(Player& player);

}  // namespace server
