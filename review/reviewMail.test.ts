import { describe, expect, it } from "vitest";
import type { Thesis } from "../core/thesisTypes";
import { INVALID_EMAIL, reviewMailBody, reviewMailUrl } from "./reviewMail";

const meta = (patch: Partial<Thesis["meta"]> = {}) =>
  ({ meta: { title: "Città lente", author: "Anna Rossi", supervisor: "Prof. Bianchi", supervisorEmail: "m.bianchi@uni.it", ...patch } }) as Pick<Thesis, "meta">;
const sent = [
  { title: "Introduzione", code: "ABC-DEF-GHJ" },
  { title: "Metodo", code: "KLM-NPQ-RST" },
];

/** The mailto address read back the way a mail program reads it. */
function parse(url: string) {
  const [address, query] = url.slice("mailto:".length).split("?");
  const fields = query!.split("&").map((pair) => pair.split("="));
  return { to: decodeURIComponent(address!), fields: fields.map(([k]) => k), get: (k: string) => decodeURIComponent(fields.find(([n]) => n === k)![1]!) };
}

describe("the e-mail to the supervisor", () => {
  it("lists each chapter with its code and says where the files are", () => {
    expect(reviewMailBody(meta(), sent, "/home/anna/Cloud/Città lente - Anna Rossi/Revisione").split("\n")).toEqual([
      "Gentile Prof. Bianchi,",
      "",
      "le invio per la revisione i seguenti capitoli della mia tesi «Città lente»:",
      "• Introduzione — codice di approvazione: ABC-DEF-GHJ",
      "• Metodo — codice di approvazione: KLM-NPQ-RST",
      "",
      "I file sono nella cartella condivisa: /home/anna/Cloud/Città lente - Anna Rossi/Revisione",
      "",
      "Per approvare un capitolo, mi comunichi il relativo codice di approvazione. Per chiedere modifiche, mi rimandi il file con le correzioni.",
      "",
      "Grazie,",
      "Anna Rossi",
    ]);
  });

  it("falls back to a courtesy title, «Tesi» and attachments", () => {
    const body = reviewMailBody(meta({ supervisor: " ", title: "" }), sent.slice(0, 1), null);
    expect(body).toMatch(/^Gentile Professore\/Professoressa,\n/);
    expect(body).toContain("della mia tesi «Tesi»:");
    expect(body).toContain("I file sono allegati a questa e-mail (aggiungili prima di inviare).");
  });

  it("percent-encodes subject and body so that they read back whole", () => {
    const url = reviewMailUrl(meta({ title: "A & B?cc=x@y.it\r\nBcc: z@y.it" }), sent, null);
    const read = parse(url);
    expect(read.to).toBe("m.bianchi@uni.it");
    expect(read.fields).toEqual(["subject", "body"]);
    expect(read.get("subject")).toBe("Revisione tesi: A & B?cc=x@y.it\r\nBcc: z@y.it");
    expect(read.get("body")).toBe(reviewMailBody(meta({ title: "A & B?cc=x@y.it\r\nBcc: z@y.it" }), sent, null));
    expect(url).not.toMatch(/[\r\n ]/);
  });

  it.each(["", "bianchi", "a@b.it,c@d.it", "a@b.it?cc=c@d.it", "a@b.it\r\nBcc: c@d.it", "a b@c.it", "<a@b.it>", "a@b.it;c@d.it", "a@b%2Cc.it"])(
    "refuses %j as the address",
    (address) => {
      expect(() => reviewMailUrl(meta({ supervisorEmail: address }), sent, null)).toThrow(INVALID_EMAIL);
    },
  );
});
