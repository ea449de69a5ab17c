import { describe, expect, it } from "vitest";
import { fillTemplate } from "./headerTemplate";

const thesis = {
  meta: {
    title: "Il metodo",
    subtitle: "Uno studio",
    author: "Anna Rossi",
    university: "Università di Pisa",
    academicYear: "2025/26",
    supervisor: "Prof. Bianchi",
  },
};

describe("fillTemplate", () => {
  it("fills every token, whatever its letter case", () => {
    const template = "{Titolo} – {SOTTOTITOLO} | {autore} | {Università} {universita} | {anno} | {relatore} | {capitolo} | {pagina}/{pagine}";
    expect(fillTemplate(template, thesis, { chapter: "2. Stato dell’arte", page: 14, pages: 96 })).toBe(
      "Il metodo – Uno studio | Anna Rossi | Università di Pisa Università di Pisa | 2025/26 | Prof. Bianchi | 2. Stato dell’arte | 14/96",
    );
  });

  it("leaves values not given empty and unknown braces as written", () => {
    expect(fillTemplate("{capitolo}|{pagina}|{pagine}|{data}|{}", thesis)).toBe("|||{data}|{}");
  });

  it("does not read a filled value as a further token", () => {
    expect(fillTemplate("{titolo}", { meta: { ...thesis.meta, title: "{autore}" } })).toBe("{autore}");
  });
});
