// Puts the course tables into the base opening order: their rows of the
// opening table (SupOuverture.h) get the course units' routines, so that a
// base creates, declares, reads, writes and frees ".TYP", ".MAT", ".PRT",
// ".RGC", ".MCR", ".CRS", ".RLC" and ".RPC". Called once at start-up (and by tests); a second call changes
// nothing. What the resource data ask of the courses is filled when the
// course tables are created.
#pragma once

void InstallerDonneesCours();
