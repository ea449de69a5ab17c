// Free dictionaries ready to add: Hunspell spelling dictionaries from a
// community repository, and thesauri (plus Arabic spelling) from the office
// suite's dictionaries repository.

import { GITHUB_BASE_URL, GITHUB_RAW_BASE_URL, HUNSPELL_DICTIONARIES_REPO, LIBREOFFICE_DICTIONARIES_REPO } from "../../core/config";
import { sameLanguage, type DictKind } from "./dictRecord";

export interface CatalogueEntry {
  code: string;
  kind: DictKind;
  label: string;
  /** The file to import. */
  url: string;
  /** Where its source and licence are told. */
  infoUrl: string;
  provider: "Hunspell" | "LibreOffice";
}

const SPELLING_CODES = [
  "it", "en", "en-GB", "de", "es", "fr", "pt", "pt-PT", "ru", "nl", "pl", "uk", "ca", "cs", "da", "el", "hu", "ro", "sv", "nb", "nn",
  "tr", "bg", "hr", "sk", "sl", "he", "fa", "ko", "vi", "lt", "lv", "et", "eu", "gl", "ga", "gd", "cy", "is", "mk", "sr", "ka", "hy",
  "mn", "ne", "la", "eo", "fo", "fy", "lb", "oc", "br", "rw", "tk",
];

const THESAURI: readonly [string, string][] = [
  ["it", "it_IT/th_it_IT_v2.dat"], ["en", "en/th_en_US_v2.dat"], ["de", "de/th_de_DE_v2.dat"], ["es", "es/th_es_v2.dat"],
  ["fr", "fr_FR/dictionaries/thes_fr.dat"], ["ru", "ru_RU/th_ru_RU_M_aot_and_v2.dat"], ["ar", "ar/th_ar.dat"], ["pt", "pt_BR/th_pt_BR.dat"],
  ["pt-PT", "pt_PT/th_pt_PT.dat"], ["pl", "pl_PL/th_pl_PL_v2.dat"], ["ca", "ca/dictionaries/th_ca_ES_v3.dat"], ["cs", "cs_CZ/thes_cs_CZ.dat"],
  ["da", "da_DK/th_da_DK.dat"], ["hu", "hu_HU/th_hu_HU_v2.dat"], ["nb", "no/th_nb_NO_v2.dat"], ["ro", "ro/th_ro_RO_v2.dat"],
  ["sv", "sv_SE/th_sv_SE.dat"], ["uk", "uk_UA/th_uk_UA.dat"], ["bg", "bg_BG/th_bg_BG_v2.dat"], ["sk", "sk_SK/th_sk_SK_v2.dat"],
  ["sl", "sl_SI/th_sl_SI_v2.dat"], ["id", "id/th_id_ID_v2.dat"], ["gl", "gl/thesaurus_gl.dat"], ["ne", "ne_NP/th_ne_NP_v2.dat"],
  ["is", "is/th_is.dat"], ["eo", "eo/th_eo.dat"], ["mr", "mr_IN/th_mr_IN_v2.dat"],
];

const folder = (path: string) => path.slice(0, path.lastIndexOf("/"));

export function catalogue(): CatalogueEntry[] {
  const hunspell = (code: string): CatalogueEntry => {
    const dir = `dictionaries/${code}`;
    return {
      code,
      kind: "spelling",
      label: `Hunspell · ${code}`,
      url: `${GITHUB_RAW_BASE_URL}/${HUNSPELL_DICTIONARIES_REPO}/main/${dir}/index.dic`,
      infoUrl: `${GITHUB_BASE_URL}/${HUNSPELL_DICTIONARIES_REPO}/tree/main/${dir}`,
      provider: "Hunspell",
    };
  };
  const office = (code: string, kind: DictKind, label: string, path: string): CatalogueEntry => ({
    code,
    kind,
    label,
    url: `${GITHUB_RAW_BASE_URL}/${LIBREOFFICE_DICTIONARIES_REPO}/master/${path}`,
    infoUrl: `${GITHUB_BASE_URL}/${LIBREOFFICE_DICTIONARIES_REPO}/tree/master/${folder(path)}`,
    provider: "LibreOffice",
  });
  return [
    ...SPELLING_CODES.map(hunspell),
    office("ar", "spelling", "Hunspell · Ayaspell (ar)", "ar/ar.dic"),
    ...THESAURI.map(([code, path]) => office(code, "thesaurus", `LibreOffice · ${path.slice(path.lastIndexOf("/") + 1)}`, path)),
  ];
}

/**
 * The exact language's entries, completed by same-language ones of a kind it
 * lacks ("pt-PT" has its own thesaurus but takes the "pt" spelling dictionary);
 * without an exact entry, every entry of the language.
 */
export function catalogueFor(lang: string, entries: readonly CatalogueEntry[] = catalogue()): CatalogueEntry[] {
  const same = entries.filter((e) => sameLanguage(e.code, lang));
  const exact = same.filter((e) => e.code.toLowerCase() === lang.toLowerCase());
  if (exact.length === 0) return same;
  const covered = new Set(exact.map((e) => e.kind));
  return same.filter((e) => exact.includes(e) || !covered.has(e.kind));
}
