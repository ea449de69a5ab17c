// A one-line name for a source in lists and pickers: who, when, what.
import { t } from "../../base/i18n";
import { responsible } from "../persons";
import type { Source } from "../sourceRecord";
import { familyList } from "./names";

/** "Rossi e Bianchi 2020 – La mobilità dolce nelle città". */
export function sourceLabel(source: Pick<Source, "authors" | "container" | "year" | "title"> & Partial<Pick<Source, "editors" | "type">>): string {
  const who = familyList(responsible({ editors: [], type: "other", ...source }).persons, 3, "e") || source.container.trim() || t("Senza autore");
  const year = source.year.trim();
  return `${who}${year ? ` ${year}` : ""} – ${source.title.trim() || t("Senza titolo")}`;
}
