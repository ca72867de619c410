/*
 * Forwards translation requests to a replaceable hook, empty text without one.
 */
#include "data/resources/DonneesHooks.h"

TTraduireCleHook TraduireCleHook;

std::string TraduireCleDonnees(const std::string& cle, Integer codePage) {
  return TraduireCleHook ? TraduireCleHook(cle, codePage) : std::string();
}
