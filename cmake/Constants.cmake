# Every build constant, in one place. Addresses other than the account service's stay on the reserved
# .example domain until a real one is known. The account service has none by default: QUILLMERE_SERVICE_URL in the
# environment names it at run time, and QUILLMERE_SERVICE_CA one more certificate authority to trust.
set(QUILLMERE_BUILD_NUMBER "1993" CACHE STRING "Build number shown beside the version")
set(QUILLMERE_SERVICE_URL "" CACHE STRING "Base address of the account service; empty leaves account actions off")
set(QUILLMERE_STORE_PAGE "https://store.quillmere.example/apps/quillmere" CACHE STRING "The app's own store page")
set(QUILLMERE_GAME_STORE_PAGE "https://store.quillmere.example/apps/morbexinc" CACHE STRING "The main game's store page")
set(QUILLMERE_PRIVACY_PAGE "https://quillmere.example/privacy" CACHE STRING "Privacy page")
set(QUILLMERE_SOCIAL_PAGE_1 "https://social-one.example/quillmere" CACHE STRING "First social-network page")
set(QUILLMERE_SOCIAL_PAGE_2 "https://social-two.example/quillmere" CACHE STRING "Second social-network page")
set(QUILLMERE_SUPPORT_MAIL "support@quillmere.example" CACHE STRING "Address of the feedback mail")
set(QUILLMERE_GAME_PACKAGE "example.morbexinc.game" CACHE STRING "Package id of the main game")
set(QUILLMERE_TEST_PACKAGE "example.morbexinc.tester" CACHE STRING "Package id of the developer test app")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildConstants.h.in ${CMAKE_BINARY_DIR}/generated/BuildConstants.h @ONLY)
