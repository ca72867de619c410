"""The main tabs' lists on a screen of 1600 x 1000, as parcours_listes_1024
walks them: each tab's list alone and beside its timetable, opening with
the widths of that screen from the first layout on, every text a cell
shows whole either whole or ending with a mark, every title its column's
long or short title as its list chooses; then a room's capacity typed,
the base saved and read back."""

import parcours
from parcours_listes_1024 import parcourir_listes


def parcours_listes_1600():
    parcourir_listes("listes_1600", (1600, 1000))


if __name__ == "__main__":
    parcours.lancer(parcours_listes_1600)
