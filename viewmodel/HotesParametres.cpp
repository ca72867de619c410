/*
 * Defines the one global TServicesDialoguesParametres object that its users share.
 */
#include "viewmodel/HotesParametres.h"

TServicesDialoguesParametres ServicesDialoguesParametres;
