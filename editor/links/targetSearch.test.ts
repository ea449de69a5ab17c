import { describe, expect, it } from "vitest";
import { buildOutline } from "../outline";
import { anchor, chapter, figure, h, p, text } from "../testNodes";
import { filterTargets, type TargetFilter } from "./targetSearch";

const outline = buildOutline(
  [
    chapter("intro", "Introduzione", false, h(2, "si", "Premessa")),
    chapter("a", "Metodo", true, h(2, "sa", "Campione"), figure("fa", "Mappa dei porti"), p(text("x"), anchor("ba"))),
    chapter("b", "Risultati", true, h(2, "sb", "Dati"), h(3, "sb1", "Tabelle"), figure("fb", ""), h(2, "sb2", "Sintesi")),
    chapter("c", "", true),
  ],
  "it",
);

const labels = (filter: TargetFilter, query: string) => filterTargets(outline.list, filter, query).map((e) => e.label);

describe("filterTargets", () => {
  it.each<[TargetFilter, string, string[]]>([
    ["all", "2.1", ["§ 2.1", "§ 2.1.1", "Fig. 2.1"]],
    ["section", "2.1", ["§ 2.1", "§ 2.1.1"]],
    ["figure", "", ["Fig. 1.1", "Fig. 2.1"]],
    ["all", "  MAPPA ", ["Fig. 1.1"]],
    ["all", "figura", ["Fig. 2.1"]],
    ["anchor", "segnalibro", ["«Segnalibro»"]],
    ["chapter", "capitolo", ["Capitolo 1", "Capitolo 2", "Capitolo 3"]],
    ["chapter", "introduzione", ["«Introduzione»"]],
    ["all", "§ 1 premessa", ["§ 1"]],
    ["figure", "dati", []],
    ["all", "nulla di simile", []],
  ])("kind %s, search %j", (filter, query, expected) => {
    expect(labels(filter, query)).toEqual(expected);
  });

  it("lists everything in document order when nothing narrows it", () => {
    expect(filterTargets(outline.list, "all", "   ")).toEqual(outline.list);
  });
});
