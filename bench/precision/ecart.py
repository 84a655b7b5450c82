#!/usr/bin/python3
"""Accuracy of the program's solar model against the ERFA ephemeris, 1901-2100.

Runs the `ephemeride` program (path as the first argument, default
build/default/bench/precision/ephemeride), which prints the program's declination and right
ascension for every day, and compares them with the apparent geocentric place of the Sun
computed by ERFA for the same instant, 0 h UT of each date.

Reference: Earth from erfa.epv00 (within 5 km of DE405, under 0.01 arcsec in the Sun's
direction), light time, stellar aberration with erfa.ab, then bias, precession and nutation
(IAU 2006/2000A, erfa.pnm06a) to the true equator and equinox of date. TT = UT1 + Delta T with the
Espenak-Meeus polynomials; an error of a minute in Delta T moves the Sun by 2.5 arcsec, far
below the errors measured here. TDB is taken equal to TT (2 ms at most).

Prints the largest and RMS error of the declination in degrees and of the right ascension in
minutes of time, where they peak, and how the errors spread over the year.
"""

import subprocess
import sys
import warnings
from pathlib import Path

import erfa
import numpy as np

# epv00 is fitted to 1900-2100 and warns for the days of the year 2100; one year past the fit
# its error is still far below the errors measured here.
warnings.filterwarnings("ignore", category=erfa.ErfaWarning, message='.*"epv00".*')

AU_LIGHT_DAYS = erfa.DAU / erfa.CMPS / erfa.DAYSEC  # light time of 1 au, days


def delta_t(year):
    """TT - UT1 in seconds for a decimal year 1900-2150 (Espenak and Meeus)."""
    y = np.asarray(year, dtype=float)
    out = np.empty_like(y)
    pieces = [
        (1900, 1920, lambda t: -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3
         - 0.000197 * t**4, 1900),
        (1920, 1941, lambda t: 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3, 1920),
        (1941, 1961, lambda t: 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547, 1950),
        (1961, 1986, lambda t: 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718, 1975),
        (1986, 2005, lambda t: 63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3
         + 0.000651814 * t**4 + 0.00002373599 * t**5, 2000),
        (2005, 2050, lambda t: 62.92 + 0.32217 * t + 0.005589 * t**2, 2000),
        (2050, 2151, lambda y: -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y), 0),
    ]
    for debut, fin, poly, origine in pieces:
        m = (y >= debut) & (y < fin)
        out[m] = poly(y[m] - origine)
    return out


def soleil_apparent(jd_ut):
    """Apparent right ascension (hours, 0-24) and declination (degrees) of the Sun."""
    annee = 2000.0 + (jd_ut - erfa.DJ00) / erfa.DJY
    tt2 = (jd_ut - erfa.DJ00) + delta_t(annee) / erfa.DAYSEC
    tt1 = np.full_like(tt2, erfa.DJ00)
    pvh, pvb = erfa.epv00(tt1, tt2)  # Earth, heliocentric and barycentric, au and au/day
    terre_p, terre_v = pvb["p"], pvb["v"]
    soleil_p = pvb["p"] - pvh["p"]  # the Sun about the barycentre
    soleil_v = pvb["v"] - pvh["v"]
    # Light time, iterated twice: the light seen left the Sun about 499 s earlier.
    tau = np.zeros(len(jd_ut))
    for _ in range(2):
        geo = soleil_p - soleil_v * tau[:, None] - terre_p
        dist = np.linalg.norm(geo, axis=1)
        tau = dist * AU_LIGHT_DAYS
    direction = geo / dist[:, None]
    v = terre_v * AU_LIGHT_DAYS  # in units of c
    bm1 = np.sqrt(1.0 - np.sum(v * v, axis=1))
    propre = erfa.ab(direction, v, dist, bm1)
    rbpn = erfa.pnm06a(tt1, tt2)
    vrai = erfa.rxp(rbpn, propre)
    ra, dec = erfa.c2s(vrai)
    return np.degrees(erfa.anp(ra)) / 15.0, np.degrees(dec)


def lit(programme):
    sortie = subprocess.run([str(programme)], check=True, capture_output=True, text=True).stdout
    dates, decl, asc = [], [], []
    for ligne in sortie.splitlines():
        date, d, a = ligne.split()
        dates.append(date)
        decl.append(float(d))
        asc.append(float(a) if a != "-" else np.nan)
    return np.array(dates), np.array(decl), np.array(asc)


def jour_julien(dates):
    ymd = np.array([[int(x) for x in s.split("-")] for s in dates])
    djm0, djm = erfa.cal2jd(ymd[:, 0], ymd[:, 1], ymd[:, 2])
    return djm0 + djm


def main():
    racine = Path(__file__).resolve().parents[2]
    programme = Path(sys.argv[1]) if len(sys.argv) > 1 else racine / "build/default/bench/precision/ephemeride"
    dates, decl, asc = lit(programme)
    ra_ref, dec_ref = soleil_apparent(jour_julien(dates))

    e_dec = decl - dec_ref
    calcule = ~np.isnan(asc)
    e_ra = (asc - ra_ref + 12.0) % 24.0 - 12.0  # hours, wrapped to -12..12
    e_ra_min = e_ra[calcule] * 60.0

    def pic(erreurs, quelles):
        i = np.nanargmax(np.abs(erreurs))
        return quelles[i], erreurs[i]

    print(f"days compared: {len(dates)} ({dates[0]} to {dates[-1]}), at 0 h UT of each date")
    print(f"days without right ascension (fault): {np.count_nonzero(~calcule)}")
    jour, e = pic(e_dec, dates)
    print(f"declination: largest error {abs(e):.3f} deg (on {jour}, {e:+.3f}), "
          f"RMS {np.sqrt(np.mean(e_dec**2)):.3f} deg, mean {np.mean(e_dec):+.3f} deg")
    jour, e = pic(e_ra_min, dates[calcule])
    print(f"right ascension: largest error {abs(e):.1f} min (on {jour}, {e:+.1f}), "
          f"RMS {np.sqrt(np.mean(e_ra_min**2)):.1f} min, mean {np.mean(e_ra_min):+.1f} min")

    # Where the errors peak: by month over the two centuries, and by half-century.
    mois = np.array([int(s[5:7]) for s in dates])
    print("\nmonth  max |dDec| deg  RMS dDec deg  max |dRA| min  RMS dRA min")
    for m in range(1, 13):
        sel = mois == m
        ra_m = e_ra[sel & calcule] * 60.0
        print(f"{m:5d}  {np.max(np.abs(e_dec[sel])):13.3f}  {np.sqrt(np.mean(e_dec[sel]**2)):12.3f}"
              f"  {np.max(np.abs(ra_m)):13.1f}  {np.sqrt(np.mean(ra_m**2)):11.1f}")
    annee = np.array([int(s[:4]) for s in dates])
    print("\nyears      max |dDec| deg  RMS dDec deg  max |dRA| min  RMS dRA min")
    for debut in range(1901, 2101, 50):
        sel = (annee >= debut) & (annee < debut + 50)
        ra_m = e_ra[sel & calcule] * 60.0
        print(f"{debut}-{debut + 49}  {np.max(np.abs(e_dec[sel])):13.3f}"
              f"  {np.sqrt(np.mean(e_dec[sel]**2)):12.3f}  {np.max(np.abs(ra_m)):13.1f}"
              f"  {np.sqrt(np.mean(ra_m**2)):11.1f}")


if __name__ == "__main__":
    main()
