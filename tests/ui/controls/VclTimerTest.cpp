/*
 * Covers the timer's initial number, the two wrappers that call a plain routine through an object,
 * and the counting callback used to walk a record table.
 */
#include "ui/controls/VclTimer.h"

#include <gtest/gtest.h>

#include "database/RecordStore.h"

TEST(VclTimer, TimerStartsWithItsNumberAtZero) {
  TOWKTimer t;
  EXPECT_EQ(t.Valeur, 0);
  EXPECT_TRUE(t.Is<TTimer>());
}

TEST(VclTimer, AdapterCallsThePlainRoutineThroughItsMethod) {
  // The factor of 10 exposes the argument order: (4, 2) gives 42, whereas swapped arguments would
  // give 24.
  TAppelRoutine a([](Integer x, Integer y) { return x * 10 + y; });
  TMethodeAppel m = a.Methode();
  EXPECT_EQ(m(4, 2), 42);
  EXPECT_EQ(a.Appeler(1, 3), 13);
}

TEST(VclTimer, RecordedMethodIsCalledWithItsObjectAndArgument) {
  struct Cible {
    int vus = 0;
  } cible;
  int argument = 5;
  TMethodeEnregistree m;
  m.Routine = [](void* objet, void* arg) {
    static_cast<Cible*>(objet)->vus += *static_cast<int*>(arg);
    return false;
  };
  m.Objet = &cible;
  m.Argument = &argument;
  EXPECT_FALSE(AppelerMethodeEnregistree(&m));
  EXPECT_EQ(cible.vus, 5);
  // A record with no routine set is accepted and yields false.
  TMethodeEnregistree vide;
  EXPECT_FALSE(AppelerMethodeEnregistree(&vide));
}

TEST(VclTimer, CountingAWalkOverFiveRecords) {
  struct Fiche {
    Integer Numero;
  };
  Fiche* table = nullptr;
  XiCreer(table, 0, sizeof(Fiche), 0);
  for (Integer i = 1; i <= 5; ++i) {
    // The field is filled through table first, then XiAjouter stores that record.
    table->Numero = i;
    XiAjouter(table);
  }
  Integer compteur = 0;
  EXPECT_FALSE(XiPourChaque(table, 0, CompterElement, &compteur, ToujoursVrai, nullptr, true));
  EXPECT_EQ(compteur, 5);
  XiLiberer(table);
}
