// @vitest-environment node
import { describe, expect, it } from "vitest";
import { sourceKey, splitDuplicates, withoutDuplicates } from "./duplicates";
import { emptySource, type SourceFields } from "./sourceRecord";

const src = (fields: Partial<SourceFields>): SourceFields => ({ ...emptySource(), ...fields });

describe("sourceKey", () => {
  it.each<[Partial<SourceFields>, string]>([
    [{ doi: "10.1000/ABC", isbn: "880621920X", title: "T" }, "10.1000/abc"],
    [{ isbn: "880621920X", title: "T", year: "2001" }, "880621920x"],
    [{ title: "La Città Lenta", year: "2020" }, "la città lenta|2020"],
    [{ title: "Senza anno" }, "senza anno|"],
  ])("%j → %s", (fields, key) => {
    expect(sourceKey(src(fields))).toBe(key);
  });
});

describe("splitDuplicates", () => {
  const existing = [src({ doi: "10.1/a" }), src({ title: "Libro", year: "1999" })];

  it("drops what matches an existing source or an earlier entry of the batch, keeping order", () => {
    const batch = [
      src({ title: "Nuovo", doi: "10.5/X" }),
      src({ title: "Doppio", doi: "10.5/x" }),
      src({ title: "LIBRO", year: "1999" }),
      src({ title: "Giá", doi: "10.1/A" }),
      src({ title: "Libro", year: "2000" }),
    ];
    const { fresh, duplicates } = splitDuplicates(existing, batch);
    expect(fresh.map((s) => s.title)).toEqual(["Nuovo", "Libro"]);
    expect(duplicates.map((s) => s.title)).toEqual(["Doppio", "LIBRO", "Giá"]);
    expect(withoutDuplicates(existing as never, batch)).toEqual(fresh);
  });

  it("finds nothing new when the same batch comes twice", () => {
    const batch = [src({ title: "A" }), src({ title: "B", isbn: "8806219200" })];
    const first = splitDuplicates(existing, batch);
    const second = splitDuplicates([...existing, ...first.fresh], batch);
    expect(second.fresh).toEqual([]);
    expect(second.duplicates).toEqual(batch);
  });
});
