// @vitest-environment node
import { describe, expect, it } from "vitest";
import { ET_AL, formatPersons, isEtAl, parsePersons } from "./persons";
import type { Person } from "./sourceRecord";

const p = (family: string, given = ""): Person => ({ family, given });

describe("parsePersons", () => {
  it.each<[string, Person[]]>([
    ["Rossi, Mario; Anna Bianchi; Verdi", [p("Rossi", "Mario"), p("Bianchi", "Anna"), p("Verdi")]],
    ["Rossi, Mario\nBianchi, Anna", [p("Rossi", "Mario"), p("Bianchi", "Anna")]],
    ["  Gian   Maria   Volonté  ", [p("Volonté", "Gian Maria")]],
    ["Rossi, Jr., Mario", [p("Rossi", "Jr., Mario")]],
    ["de la Fuente, Ana", [p("de la Fuente", "Ana")]],
    ["{World Health Organization}", [p("World Health Organization")]],
    ["{Barnes; Noble}; Eco, Umberto", [p("Barnes; Noble"), p("Eco", "Umberto")]],
    ["Anna {De Luca}", [p("De Luca", "Anna")]],
    [";; \n ;", []],
    [", Mario; Rossi,", [p("Rossi")]],
    ["}Verdi; Neri{", [p("Verdi"), p("Neri")]],
    // Particles by BibTeX's rule: lower-case words before the last name belong to it.
    ["Laan, C. G. van der", [p("van der Laan", "C. G.")]],
    ["Beethoven, Ludwig van; Ludwig van Beethoven", [p("van Beethoven", "Ludwig"), p("van Beethoven", "Ludwig")]],
    ["Jean de La Fontaine; de Gaulle", [p("de La Fontaine", "Jean"), p("de Gaulle")]],
    ["Sousa, Maria de Fátima; hooks, bell; mario rossi", [p("Sousa", "Maria de Fátima"), p("hooks", "bell"), p("rossi", "mario")]],
    ["{Van} Gogh, Vincent; Vincent {van Gogh}", [p("Van Gogh", "Vincent"), p("van Gogh", "Vincent")]],
    ["Rossi, Mario; et al.", [p("Rossi", "Mario"), p("et al.")]],
  ])("reads %j", (text, expected) => {
    expect(parsePersons(text)).toEqual(expected);
  });
});

describe("formatPersons", () => {
  it("writes family, given and joins with semicolons", () => {
    expect(formatPersons([p("Rossi", "Mario"), p("Verdi")])).toBe("Rossi, Mario; Verdi");
    expect(formatPersons([])).toBe("");
  });

  it.each<Person[]>([
    [p("World Health Organization")],
    [p("Ministero della Salute, Italia")],
    [p("Rossi", "Mario"), p("Verdi"), p("van der Berg", "Anna Maria")],
    [p("Istituto; Nazionale"), p("Eco", "Umberto")],
    [p("Rossi", "Jr., Mario")],
    [p("van der Laan", "C. G."), p("et al.")],
  ])("round-trips %j unchanged", (...persons) => {
    expect(parsePersons(formatPersons(persons))).toEqual(persons);
  });

  it("writes the closing et al. as typed, and knows BibTeX's others", () => {
    expect(formatPersons([p("Rossi", "Mario"), ET_AL])).toBe("Rossi, Mario; et al.");
    expect([p("et al."), p("Others"), p("et al"), p("Al", "Et")].map(isEtAl)).toEqual([true, true, true, false]);
  });

  it("shows an organisation with braces so the form does not split it", () => {
    expect(formatPersons([p("World Health Organization")])).toBe("{World Health Organization}");
  });
});
