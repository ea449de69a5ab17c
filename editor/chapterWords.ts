// The words a chapter title may carry its number in, per thesis language. Titles
// are written in the thesis language, so these are output words, not interface texts.

export interface ChapterWords {
  /** Lower case. */
  chapter: string;
  /** Lower case, for 1 to 20; empty when the language writes none. */
  ordinals: readonly string[];
  /** Readings accepted but never written. */
  alsoRead?: Readonly<Record<string, number>>;
  /** Forms written after the chapter word instead of the listed ordinal. */
  afterWord?: Readonly<Record<number, string>>;
}

const list = (text: string): readonly string[] => text.split(", ");

export const CHAPTER_WORDS: Readonly<Record<string, ChapterWords>> = {
  it: {
    chapter: "capitolo",
    ordinals: list(
      "primo, secondo, terzo, quarto, quinto, sesto, settimo, ottavo, nono, decimo, undicesimo, dodicesimo, tredicesimo, quattordicesimo, quindicesimo, sedicesimo, diciassettesimo, diciottesimo, diciannovesimo, ventesimo",
    ),
  },
  en: {
    chapter: "chapter",
    ordinals: list(
      "first, second, third, fourth, fifth, sixth, seventh, eighth, ninth, tenth, eleventh, twelfth, thirteenth, fourteenth, fifteenth, sixteenth, seventeenth, eighteenth, nineteenth, twentieth",
    ),
  },
  de: {
    chapter: "kapitel",
    ordinals: list(
      "erstes, zweites, drittes, viertes, fünftes, sechstes, siebtes, achtes, neuntes, zehntes, elftes, zwölftes, dreizehntes, vierzehntes, fünfzehntes, sechzehntes, siebzehntes, achtzehntes, neunzehntes, zwanzigstes",
    ),
  },
  es: {
    chapter: "capítulo",
    ordinals: list(
      "primer, segundo, tercer, cuarto, quinto, sexto, séptimo, octavo, noveno, décimo, undécimo, duodécimo, decimotercer, decimocuarto, decimoquinto, decimosexto, decimoséptimo, decimoctavo, decimonoveno, vigésimo",
    ),
    alsoRead: { primero: 1, tercero: 3 },
    // Before the noun Spanish shortens them ("primer capítulo"), after it not ("capítulo primero").
    afterWord: { 1: "primero", 3: "tercero" },
  },
  fr: {
    chapter: "chapitre",
    ordinals: list(
      "premier, deuxième, troisième, quatrième, cinquième, sixième, septième, huitième, neuvième, dixième, onzième, douzième, treizième, quatorzième, quinzième, seizième, dix-septième, dix-huitième, dix-neuvième, vingtième",
    ),
  },
  pt: {
    chapter: "capítulo",
    ordinals: list(
      "primeiro, segundo, terceiro, quarto, quinto, sexto, sétimo, oitavo, nono, décimo, décimo primeiro, décimo segundo, décimo terceiro, décimo quarto, décimo quinto, décimo sexto, décimo sétimo, décimo oitavo, décimo nono, vigésimo",
    ),
  },
  ru: {
    chapter: "глава",
    ordinals: list(
      "первая, вторая, третья, четвёртая, пятая, шестая, седьмая, восьмая, девятая, десятая, одиннадцатая, двенадцатая, тринадцатая, четырнадцатая, пятнадцатая, шестнадцатая, семнадцатая, восемнадцатая, девятнадцатая, двадцатая",
    ),
    alsoRead: { четвертая: 4 },
  },
  ar: { chapter: "الفصل", ordinals: [] },
};

/** The number an ordinal stands for, whatever its case; null when it is none. */
export function readOrdinal(words: ChapterWords, text: string): number | null {
  const lower = text.toLowerCase();
  const i = words.ordinals.indexOf(lower);
  if (i >= 0) return i + 1;
  const also = words.alsoRead;
  return also && Object.hasOwn(also, lower) ? also[lower]! : null;
}
