import { describe, expect, it } from "vitest";
import type { Chapter } from "../../core/thesisTypes";
import { buildOutline } from "../outline";
import { chapter, figure, h, p, text, xref } from "../testNodes";
import { brokenCount, chapterLinks, chapterName, crossReferencesOf } from "./linkLists";

// A refers to B's section, to a deleted node and to chapter C; B and C refer back into A.
const a = chapter("a", "Metodo", true, h(2, "sa", "Campione"), p(text("Vedi "), xref("sb"), xref("gone")), figure("fa", "Mappa"), p(xref("c")));
const b = chapter("b", "Risultati", true, h(2, "sb", "Dati"), p(text("Come in "), xref("fa")));
const c = chapter("c", "Appendice", false, p(text("Torna a "), xref("sa")));

function links(chapters: Chapter[], id: string) {
  const outline = buildOutline(chapters, "it");
  const refs = crossReferencesOf(chapters);
  const lists = chapterLinks(refs, outline, chapters, id);
  return {
    outgoing: lists.outgoing.map((l) => [l.ref.targetId, l.target?.label ?? null]),
    incoming: lists.incoming.map((l) => [chapterName(l.from, outline), l.target.label, l.ref.context]),
    targets: lists.targets.map((e) => e.label),
    broken: brokenCount(refs, outline),
  };
}

describe("the links of a chapter", () => {
  it("splits outgoing, incoming and targets, and counts the broken references of the whole thesis", () => {
    expect(links([a, b, c], "a")).toEqual({
      outgoing: [
        ["sb", "§ 2.1"],
        ["gone", null],
        ["c", "«Appendice»"],
      ],
      incoming: [
        ["2. Risultati", "Fig. 1.1", "Come in  "],
        ["Appendice", "§ 1.1", "Torna a  "],
      ],
      targets: ["§ 1.1", "Fig. 1.1"],
      broken: 1,
    });
  });

  it("follows a moved chapter with new labels, the references untouched", () => {
    const moved = links([b, a, c], "a");
    expect(moved.outgoing[0]).toEqual(["sb", "§ 1.1"]);
    expect(moved.incoming.map((i) => i.slice(0, 2))).toEqual([
      ["1. Risultati", "Fig. 2.1"],
      ["Appendice", "§ 2.1"],
    ]);
  });

  it("shows references to a deleted chapter as broken and forgets the ones it held", () => {
    const left = links([a, b], "a");
    expect(left.outgoing).toEqual([
      ["sb", "§ 2.1"],
      ["gone", null],
      ["c", null],
    ]);
    expect(left.incoming.map((i) => i[0])).toEqual(["2. Risultati"]);
    expect(left.broken).toBe(2);
  });

  it("names a source chapter that cannot be found with a question mark", () => {
    expect(chapterName(null, buildOutline([a], "it"))).toBe("?");
  });
});

describe("crossReferencesOf", () => {
  it("gives the same list for the same chapters and a fresh one once a chapter changed", () => {
    const chapters = [a, b, c];
    const first = crossReferencesOf(chapters);
    expect(crossReferencesOf(chapters)).toBe(first);
    const edited = [a, { ...b, content: { type: "doc" as const, content: [p(xref("sa"))] } }, c];
    expect(crossReferencesOf(edited).map((r) => r.targetId)).toEqual(["sb", "gone", "c", "sa", "sa"]);
    expect(crossReferencesOf(chapters)).toEqual(first);
  });
});
