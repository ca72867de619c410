// The update of a language module from its update location ("CheminMiseAJour"
// of "Config.lng"): the module's file name is appended to the location, the
// file is fetched over HTTPS with the server's certificate and name checked,
// and it replaces the installed module only when it reads as a language
// module holding its "CHAINES" text; the replacement is atomic (a new file
// beside the old one, renamed over it), so a failed or partial update always
// leaves the old module as it was.
//
// Locations that are not https:// are refused: a module supplies every
// message and format string of the program.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Hook.h"

// Fetches the whole content at `url` (no more than `tailleMax` bytes) into
// `contenu`; false with the reason in `erreur`. Only called for https URLs.
using TTelechargementHook =
    THook<bool(const std::string& url, std::size_t tailleMax, std::string& contenu, std::string& erreur)>;
// The fetch that updates use: TelechargerHttps unless the tests put a fake.
extern TTelechargementHook TelechargementModuleHook;

// The fetch over HTTPS (libcurl): certificate and host name verified,
// redirects followed to https only, no proxy, the agent name of the
// program's translation module; the server must answer 200 with a content
// length that the bytes received match.
bool TelechargerHttps(const std::string& url, std::size_t tailleMax, std::string& contenu, std::string& erreur);

// Whether the URL's scheme is https (in any case).
bool UrlHttps(std::string_view url);
// Whether the bytes are a language module with a "CHAINES" text; false with
// the reason in `erreur`.
bool ModuleLangueValide(std::string_view octets, std::string& erreur);
// Fetches prefixeUrl + the file name of `fichier` and, when the content is a
// valid module, replaces `fichier` with it atomically (keeping the old file's
// permissions). False, `fichier` untouched, when the prefix is empty or not
// https, the fetch fails, the content is no valid module or the file cannot
// be written.
bool MettreAJourModuleLangue(const std::string& fichier, const std::string& prefixeUrl, std::string& erreur);
