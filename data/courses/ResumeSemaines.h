// The week summary of courses: what the week and session editors of a
// course card may offer (where weeks may be added or taken away, where
// sessions may still go, the session bounds), computed for one course and
// merged over the courses of a card.
#pragma once

#include "framework/Semaines.h"
#include "platform/Types.h"

struct ResumeSemainesFiche {
  Integer CoursMobiles = 0;       // courses with mobile sessions (a parent counts its children)
  Integer CoursAvecSemaines = 0;  // courses whose weeks are not empty
  Integer CoursBornes = 0;        // courses with mobile sessions, counted for the bounds
  Cardinal MinimumSeances = 0;
  Cardinal MaximumSeances = 0;
  Integer SeancesProposees = 0;
  Integer SeancesCommunes = 0;    // shared by every bounded course, or -1
  TypeDomaineHebdomadaire SemainesSeances;            // potential weeks of the mobile courses
  TypeDomaineHebdomadaire SemainesSeancesLibres;      // where sessions may still go
  TypeDomaineHebdomadaire SemainesSeancesPartielles;
  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesPlacables;          // where the weeks may be extended
  TypeDomaineHebdomadaire SemainesCoursPartielles;
  TypeDomaineHebdomadaire SemainesPotentielles;
};

// Greatest session count of a course whose count is not bound by its weeks.
constexpr Cardinal MaximumSeancesCumulables = 999;

void ViderResumeSemaines(ResumeSemainesFiche& resume);
// The summary of the current course (outside consultation mode only the
// parts the editors may change are filled).
void CalculerResumeSemainesCours(ResumeSemainesFiche& resume);
// `premier`: the summary becomes the current course's; otherwise the current
// course's is merged into it.
void AjouterResumeSemainesCours(ResumeSemainesFiche& resume, bool premier);
void AjouterResumeSemainesCoursNumero(ResumeSemainesFiche& resume, Cardinal cours, bool premier);
// Subtracts the current course's three counts (not below 0).
void RetirerResumeSemainesCours(ResumeSemainesFiche& resume);
// Whether a card would show the two summaries differently.
bool ResumesSemainesDifferents(const ResumeSemainesFiche& a, const ResumeSemainesFiche& b);
// The intersection of the weeks (mode 1) or potential weeks (mode 2) of the
// current parent course and of its children; other modes give `sortie` back.
void SemainesCommunesFamille(Integer mode, TypeDomaineHebdomadaire& sortie);
