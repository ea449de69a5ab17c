import { describe, expect, it } from "vitest";
import { isAllowedLinkHref, normalizeLinkAddress } from "./links";

describe("isAllowedLinkHref", () => {
  it.each([
    "https://example.org",
    "HTTP://EXAMPLE.ORG",
    "ftp://files.example.org/a",
    "mailto:relatore@uni.it",
    "tel:+390612345",
    "xmpp:a@b.c",
    "www.example.org",
    "#capitolo-2",
    "/percorso/relativo",
    "pagina.html",
  ])("allows %s", (href) => expect(isAllowedLinkHref(href)).toBe(true));

  it.each([
    "javascript:alert(1)",
    "JaVaScRiPt:alert(1)",
    " javascript:alert(1)",
    "java\nscript:alert(1)",
    "\u0001javascript:alert(1)",
    "&#106;avascript:alert(1)",
    "javascript&colon;alert(1)",
    "&#x6A;avascript:alert(1)",
    "data:text/html;base64,PHNjcmlwdD4=",
    "vbscript:msgbox(1)",
    "file:///etc/passwd",
    "",
    "   ",
  ])("refuses %j", (href) => expect(isAllowedLinkHref(href)).toBe(false));

  it("refuses what is not text", () => {
    expect(isAllowedLinkHref(null)).toBe(false);
    expect(isAllowedLinkHref(42)).toBe(false);
  });
});

describe("normalizeLinkAddress", () => {
  it.each([
    ["example.org", "https://example.org"],
    ["  www.uni.it/tesi ", "https://www.uni.it/tesi"],
    ["HTTP://example.org", "HTTP://example.org"],
    ["https://example.org", "https://example.org"],
    ["MailTo:a@b.it", "MailTo:a@b.it"],
    ["ftp://files.example.org", "https://ftp://files.example.org"],
    ["javascript:alert(1)", "https://javascript:alert(1)"],
    ["", ""],
  ])("%j becomes %j", (input, output) => expect(normalizeLinkAddress(input)).toBe(output));
});
