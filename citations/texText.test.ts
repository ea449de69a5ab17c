// @vitest-environment node
import { describe, expect, it } from "vitest";
import { cleanTexValue, cleanTexVerbatim, texNames } from "./texText";

describe("cleanTexValue", () => {
  it.each<[string, string]>([
    ['M{\\"u}ller', "Müller"],
    ['M\\"{u}ller', "Müller"],
    ['M\\"uller', "Müller"],
    ["Caf\\'e", "Café"],
    ["{\\'E}poca", "Época"],
    ["perch\\'e cos\\`i citt\\`a", "perché così città"],
    ["{\\`A} la carte, \\`E", "À la carte, È"],
    ["Espa\\~na", "España"],
    ["G\\\"odel, B\\\"ar", "Gödel, Bär"],
    ["{\\'\\i}ndice \\`{\\i}", "índice ì"],
    ["Fran\\c cais, Fran\\c{c}ais, {\\c c}", "Français, Français, ç"],
    ["Stra{\\ss}e, Stra\\ss e", "Straße, Straße"],
    ["R\\&D 50\\% snake\\_case", "R&D 50% snake_case"],
    ["45--67", "45–67"],
    ["{The {TCP/IP} Guide}", "The TCP/IP Guide"],
    ["  spread\n\tover   lines ", "spread over lines"],
    ["\\emph{Il} nome della \\textit{rosa}", "Il nome della rosa"],
    ["<b>bold</b> & <script>", "<b>bold</b> & <script>"],
    ["}{}{", ""],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexValue(raw)).toBe(expected);
  });

  // Letters and accents beyond the Italian ones, in every way exports write them.
  it.each<[string, string]>([
    ["{\\l}{\\'o}d{\\'z}, {\\L}ukasz", "łódź, Łukasz"],
    ["{\\o}{\\O} {\\ae}{\\AE} {\\oe}{\\OE} {\\aa}{\\AA} {\\ss}", "øØ æÆ œŒ åÅ ß"],
    ["{\\i}{\\j}", "ıȷ"],
    ["Erd\\H{o}s, Erd{\\H o}s", "Erdős, Erdős"],
    ["Dvo\\v{r}\\'ak, Dvo\\v r\\'ak, Dvo{\\v{r}}{\\'a}k", "Dvořák, Dvořák, Dvořák"],
    ["\\k{e}\\k a \\r{u}\\r U \\u{a}\\u{g}", "ęą ůŮ ăğ"],
    ["\\.{z}\\.Z \\={a}\\=o \\d{h}\\d{s}", "żŻ āō ḥṣ"],
    ["\\v{C}esk\\'y, \\c{S}i\\c s", "Český, Şiş"],
    ["{\\'\\i}, \\'{\\i}, \\\"\\i, \\^{\\j}", "í, í, ï, ĵ"],
    ["Fran\\c{c}ois \\~{n} \\^{o} \\`{E}", "François ñ ô È"],
    ["\\b{o}\\b n, \\t{oo} \\t{ts}", "o\u0331\u1e49, o\u0361o t\u0361s"],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexValue(raw)).toBe(expected);
    expect(cleanTexValue(raw)).toBe(expected.normalize("NFC"));
  });

  it.each<[string, string]>([
    ["pp.~23--25, 1990--1995", "pp.\u00a023–25, 1990–1995"],
    ["Roma---Milano", "Roma—Milano"],
    ["hy\\-phen\\-ation", "hyphenation"],
    ["``Virgolette'' e `singole'", "“Virgolette” e ‘singole’"],
    ["L'arte dell'Ottocento", "L'arte dell'Ottocento"],
    ["R\\&D, 50\\%, \\$5, \\#1, a\\_b, \\{x\\}", "R&D, 50%, $5, #1, a_b, {x}"],
    ["\\emph{E} \\textit{I} \\textbf{B} \\textsc{S} \\texttt{T}", "E I B S T"],
    ["{\\em corsivo} e {\\it it} e {\\bf grassetto}", "corsivo e it e grassetto"],
    ["\\mkbibquote{Citato} e \\enquote{detto}", "“Citato” e “detto”"],
    ["\\url{https://example.org/a--b~c_d}", "https://example.org/a--b~c_d"],
    ["\\TeX, \\LaTeX\\ e \\BibTeX{} insieme", "TeX, LaTeX e BibTeX insieme"],
    ["anti\\hyphen infiammatori", "anti-infiammatori"],
    ["\\noopsort{b}Zeta, \\href{https://x.org}{il sito}", "Zeta, il sito"],
    ["$\\alpha$-elica, $^{13}$C, $\\mu$m", "α-elica, 13C, μm"],
    ["Stra\\ss e, \\o ster, \\'{}\\~{}", "Straße, øster, ~"],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexValue(raw)).toBe(expected);
  });

  it("keeps the text of unknown commands, never a backslash, and names them", () => {
    const unknown = new Set<string>();
    expect(cleanTexValue("\\foo{Testo} \\bar \\mycmd{} fine \\' \\", unknown)).toBe("Testo fine");
    expect([...unknown].sort()).toEqual(["\\'", "\\bar", "\\foo", "\\mycmd"]);
  });

  it("reads persons with braces kept and ties as spaces", () => {
    expect(texNames("Laan, C.~G. van der and {\\textsc{Barnes and Noble}} and M{\\\"u}ller")).toBe(
      "Laan, C. G. van der and {{Barnes and Noble}} and M{ü}ller",
    );
  });

  it("cleans a field of ten megabytes", () => {
    const big = "{\\'e}--".repeat(1_000_000);
    const out = cleanTexValue(big);
    expect(out.length).toBe(2_000_000);
    expect(out.startsWith("é–é–")).toBe(true);
  });

  it("gets through long runs of near-matches", () => {
    expect(cleanTexValue("{\\'".repeat(500_000))).toBe("");
    expect(cleanTexValue("\\url{".repeat(200_000) + "x")).toBe("x");
    expect(cleanTexValue("\\'{".repeat(200_000) + "e" + "}".repeat(200_000))).toBe("e\u0301\u0301".normalize("NFC"));
    expect(cleanTexValue("\\c ".repeat(500_000))).toBe("");
  });
});

describe("cleanTexVerbatim", () => {
  it.each<[string, string]>([
    ["{https://example.org/a--b\\_c?x=1\\&y=2}", "https://example.org/a--b_c?x=1&y=2"],
    [" 10.1000/{ABC}--1 ", "10.1000/ABC--1"],
  ])("%j → %j", (raw, expected) => {
    expect(cleanTexVerbatim(raw)).toBe(expected);
  });
});
