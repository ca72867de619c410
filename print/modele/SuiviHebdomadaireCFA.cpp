/*
 * Defines the one shared hook set, which starts with its defaults.
 */
#include "print/modele/SuiviHebdomadaireCFA.h"

TServicesSuiviHebdomadaire ServicesSuiviHebdomadaire;
