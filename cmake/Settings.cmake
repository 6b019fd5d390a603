# Addresses and secrets that a publisher sets for its own servers: cmake -DKELMORA_STATISTICS_SALT=...
# The game reads them through Classes/Utility/Settings.h.

function(setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    set_property(SOURCE Classes/Utility/Settings.cpp APPEND PROPERTY COMPILE_DEFINITIONS "${name}=\"${${name}}\"")
endfunction()

setting(KELMORA_FALLBACK_SERVER "http://kelmora.invalid" "Web server for the second update check and for statistics")
setting(KELMORA_STATISTICS_SALT "eveningsongonisland" "Salt of the advertising statistics' signature")
setting(KELMORA_UPLOAD_SALT "lanternsbythewater" "Salt of the head-picture upload, shared with the web server")
setting(KELMORA_CHANNEL_TOKEN "CQRbjbm" "The store's fixed token in the login request")
