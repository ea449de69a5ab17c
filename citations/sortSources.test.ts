// @vitest-environment node
import { describe, expect, it } from "vitest";
import { emptySource } from "./sourceRecord";
import type { Person, SourceFields } from "./sourceRecord";
import { sortKey, sortSources } from "./sortSources";

function src(title: string, year = "", authors: Person[] = []): SourceFields {
  return { ...emptySource(), title, year, authors };
}

describe("sortSources", () => {
  it("orders by first author's family name, else the title, with Italian collation", () => {
    const list = [
      src("Zeta", "2001", [{ family: "Zanetti", given: "" }]),
      src("Anatomia"),
      src("Uno", "", [{ family: "Élite", given: "" }]),
      src("Due", "", [{ family: "eco", given: "" }]),
      src("Tre", "", [{ family: "D'Annunzio", given: "G." }]),
    ];
    expect(sortSources(list).map((s) => s.title)).toEqual(["Anatomia", "Tre", "Due", "Uno", "Zeta"]);
  });

  it("breaks ties on year, then title, and keeps equal keys in their order", () => {
    const rossi = [{ family: "Rossi", given: "" }];
    const a = src("B", "2010", rossi);
    const b = src("A", "2010", rossi);
    const c = src("Z", "2005", rossi);
    const d = { ...src("a", "2010", rossi), note: "second" };
    const e = { ...src("A", "2010", rossi), note: "first" };
    expect(sortSources([a, b, c])).toEqual([c, b, a]);
    expect(sortSources([e, d]).map((s) => s.note)).toEqual(["first", "second"]);
  });

  it("returns a new list and leaves the input alone", () => {
    const input = [src("b"), src("a")];
    const out = sortSources(input);
    expect(out).not.toBe(input);
    expect(input.map((s) => s.title)).toEqual(["b", "a"]);
  });

  it("builds the key from family name, year and title", () => {
    expect(sortKey(src("Il Nome", "1980", [{ family: "ECO", given: "U." }]))).toBe("eco|1980|il nome");
  });

  it("files an edited volume under its first editor, a chapter under its title when it has no author", () => {
    const editors = [{ family: "Neri", given: "C." }];
    expect(sortKey({ ...src("Volume", "2019"), type: "book", editors })).toBe("neri|2019|volume");
    expect(sortKey({ ...src("Capitolo", "2019"), type: "chapter", editors })).toBe("capitolo|2019|capitolo");
    expect(sortKey(src("Opera", "", [{ family: "et al.", given: "" }, { family: "Rossi", given: "" }]))).toBe("rossi||opera");
  });
});
