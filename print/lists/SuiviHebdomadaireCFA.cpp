/*
 * Defines the shared hooks, which keep their defaults until assigned.
 */
#include "print/lists/SuiviHebdomadaireCFA.h"

TServicesSuiviHebdomadaire ServicesSuiviHebdomadaire;
