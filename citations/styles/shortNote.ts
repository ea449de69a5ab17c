// The short form of a note after the first citation, shared by both note styles.
import { responsible } from "../persons";
import type { Source } from "../sourceRecord";
import { shortTitle } from "./fields";
import { familyList } from "./names";
import { RunList, type StyledRun } from "./runs";
import type { Wording } from "./wording";

/** "Rossi e Bianchi, «La mobilità dolce nelle città», 23." — `locator` already written in the style's form. */
export function shortNote(s: Source, locator: string, w: Wording): StyledRun[] {
  const out = new RunList();
  const names = familyList(responsible(s).persons, 4, w.label("and"));
  if (names) out.add(names);
  const title = shortTitle(s.title);
  if (title) out.comma().add(s.type === "article" || s.type === "chapter" ? w.quote(title) : title, s.type !== "article" && s.type !== "chapter");
  if (locator) out.comma().add(locator);
  return out.stop().done();
}
