// The main work group and its current tab and display, read by walking the
// display tree (display/ObjetAffichage.h). The data half of the screens
// reads the two keys through ServicesHotesAffichage (viewmodel/common/HotesAffichage.h),
// which InstallerAffichage fills from here.
//
//   if (CleOngletCourant() == "COURS") ...
//
// Here although Qt-free: it walks the display tree
// (display/ObjetAffichage.cpp), whose objects hold widgets; the data half reads
// its keys through the hosts' table.
#pragma once

#include <string>

class TGroupeDeTravail;
class TOnglet;
class TAffichage;

// The main work group ("PRINCIPAL") the application made, nullptr before
// (and after) it exists; not owned here.
void SetGroupeDeTravailPrincipal(TGroupeDeTravail* groupe);
TGroupeDeTravail* GroupeDeTravailPrincipal();
// The current tab and display of the main work group (nullptr and "" when none).
TOnglet* OngletCourant();
TAffichage* AffichageCourant();
std::string CleOngletCourant();
std::string CleAffichageCourant();

// The current tab and display (what the base opens on next time) into the
// user's preferences, just before his settings are written: a note of where
// he is, not a change of his, so the preferences' modified flag stays.
void NoterAffichageCourant();
