// Turns the PDF printed from the preview into a PDF/A-2b file for deposit: the
// identification and metadata in XMP, the sRGB output intent, and nothing left
// that an archive refuses (scripts, automatic actions, embedded files). The
// fonts are already embedded by the print path; this neither embeds fonts nor
// checks full conformance.
import { PDFArray, PDFDict, PDFDocument, PDFHexString, PDFName, PDFNumber, PDFString } from "pdf-lib";
import { SRGB_PROFILE_BASE64 } from "./srgbProfile";

export const PDFA_CREATOR = "Folium 0.12.1";
export const PDFA_PRODUCER = "Folium PDF/A (pdf-lib)";
export const SRGB_CONDITION = "sRGB IEC61966-2.1";
export const ICC_REGISTRY = "http://www.color.org";

export interface PdfAMetadata {
  /** The rendition's title; "Tesi" when empty. */
  title: string;
  author: string;
  /** Thesis type, degree and university, the non-empty ones. */
  subjectParts: readonly string[];
  lang: string;
  /** The clock and the document id; tests pass fixed ones. */
  now?: () => number;
  uuid?: () => string;
}

function randomHex32(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") return crypto.randomUUID().replace(/-/g, "");
  const bytes = new Uint8Array(16);
  crypto.getRandomValues(bytes);
  return Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
}

const XML_ESCAPES: Readonly<Record<string, string>> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&apos;" };
export const xmlEscape = (text: string) => text.replace(/[&<>"']/g, (ch) => XML_ESCAPES[ch]!);

export interface XmpFields {
  title: string;
  author: string;
  subject: string;
  lang: string;
  /** ISO 8601 in UTC without milliseconds. */
  date: string;
  creator: string;
  producer: string;
  /** 32 hexadecimal digits. */
  uuid: string;
}

export function xmpPacket(f: XmpFields): string {
  const e = xmlEscape;
  const description = f.subject
    ? `<dc:description><rdf:Alt><rdf:li xml:lang="x-default">${e(f.subject)}</rdf:li></rdf:Alt></dc:description>`
    : "";
  const uuid = `uuid:${f.uuid.replace(/^(.{8})(.{4})(.{4})(.{4})(.{12})$/, "$1-$2-$3-$4-$5")}`;
  return (
    '<?xpacket begin="\uFEFF" id="W5M0MpCehiHzreSzNTczkc9d"?>\n' +
    '<x:xmpmeta xmlns:x="adobe:ns:meta/">\n<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n' +
    '<rdf:Description rdf:about="" xmlns:pdfaid="http://www.aiim.org/pdfa/ns/id/" xmlns:dc="http://purl.org/dc/elements/1.1/" ' +
    'xmlns:xmp="http://ns.adobe.com/xap/1.0/" xmlns:pdf="http://ns.adobe.com/pdf/1.3/" xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/">\n' +
    "<pdfaid:part>2</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>\n" +
    "<dc:format>application/pdf</dc:format>\n" +
    `<dc:title><rdf:Alt><rdf:li xml:lang="x-default">${e(f.title)}</rdf:li></rdf:Alt></dc:title>\n` +
    `<dc:creator><rdf:Seq><rdf:li>${e(f.author)}</rdf:li></rdf:Seq></dc:creator>\n` +
    description +
    `<dc:language><rdf:Bag><rdf:li>${e(f.lang)}</rdf:li></rdf:Bag></dc:language>\n` +
    `<xmp:CreateDate>${f.date}</xmp:CreateDate><xmp:ModifyDate>${f.date}</xmp:ModifyDate><xmp:MetadataDate>${f.date}</xmp:MetadataDate>\n` +
    `<xmp:CreatorTool>${e(f.creator)}</xmp:CreatorTool>\n<pdf:Producer>${e(f.producer)}</pdf:Producer>\n` +
    `<xmpMM:DocumentID>${uuid}</xmpMM:DocumentID><xmpMM:InstanceID>${uuid}</xmpMM:InstanceID>\n` +
    "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n" +
    '<?xpacket end="w"?>'
  );
}

function base64Bytes(text: string): Uint8Array {
  const binary = atob(text);
  const out = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) out[i] = binary.charCodeAt(i);
  return out;
}

function cleanUp(doc: PDFDocument): void {
  const catalog = doc.catalog;
  for (const key of ["AA", "OpenAction", "AcroForm"]) catalog.delete(PDFName.of(key));
  const names = catalog.lookupMaybe(PDFName.of("Names"), PDFDict);
  names?.delete(PDFName.of("JavaScript"));
  names?.delete(PDFName.of("EmbeddedFiles"));
  for (const page of doc.getPages()) {
    const node = page.node;
    node.delete(PDFName.of("AA"));
    const annots = node.lookupMaybe(PDFName.of("Annots"), PDFArray);
    for (let i = 0; i < (annots?.size() ?? 0); i++) {
      const annot = annots!.lookupMaybe(i, PDFDict);
      if (!annot) continue;
      annot.set(PDFName.of("F"), PDFNumber.of(4));
      annot.delete(PDFName.of("AA"));
      const action = annot.lookupMaybe(PDFName.of("A"), PDFDict);
      const type = action?.lookupMaybe(PDFName.of("S"), PDFName)?.decodeText();
      if (action && type !== "URI" && type !== "GoTo") annot.delete(PDFName.of("A"));
    }
    const group = node.lookupMaybe(PDFName.of("Group"), PDFDict);
    if (group && !group.has(PDFName.of("CS"))) group.set(PDFName.of("CS"), PDFName.of("DeviceRGB"));
  }
}

export async function convertToPdfA(bytes: Uint8Array, metadata: PdfAMetadata): Promise<Uint8Array> {
  const doc = await PDFDocument.load(bytes, { updateMetadata: false });
  const time = new Date(Math.floor((metadata.now ?? Date.now)() / 1000) * 1000);
  const uuid = (metadata.uuid ?? randomHex32)().replace(/-/g, "").toLowerCase();
  const title = metadata.title.trim() || "Tesi";
  const subject = metadata.subjectParts.map((p) => p.trim()).filter((p) => p !== "").join(" · ");

  doc.setTitle(title, { showInWindowTitleBar: true });
  doc.setAuthor(metadata.author);
  if (subject) doc.setSubject(subject);
  doc.setCreator(PDFA_CREATOR);
  doc.setProducer(PDFA_PRODUCER);
  doc.setCreationDate(time);
  doc.setModificationDate(time);
  doc.setLanguage(metadata.lang);

  const xmp = xmpPacket({
    title,
    author: metadata.author,
    subject,
    lang: metadata.lang,
    date: time.toISOString().replace(/\.\d{3}Z$/, "Z"),
    creator: PDFA_CREATOR,
    producer: PDFA_PRODUCER,
    uuid,
  });
  const context = doc.context;
  // Copied into this realm's array type: the PDF library tells bytes from text by it.
  const metadataStream = context.stream(Uint8Array.from(new TextEncoder().encode(xmp)), { Type: "Metadata", Subtype: "XML" });
  doc.catalog.set(PDFName.of("Metadata"), context.register(metadataStream));

  const profile = context.register(context.flateStream(base64Bytes(SRGB_PROFILE_BASE64), { N: 3 }));
  const intent = context.obj({
    Type: "OutputIntent",
    S: "GTS_PDFA1",
    OutputConditionIdentifier: PDFString.of(SRGB_CONDITION),
    Info: PDFString.of(SRGB_CONDITION),
    RegistryName: PDFString.of(ICC_REGISTRY),
    DestOutputProfile: profile,
  });
  doc.catalog.set(PDFName.of("OutputIntents"), context.obj([context.register(intent)]));

  cleanUp(doc);
  const id = PDFHexString.of(uuid);
  context.trailerInfo.ID = context.obj([id, id]);
  return doc.save({ useObjectStreams: false, updateFieldAppearances: false });
}
