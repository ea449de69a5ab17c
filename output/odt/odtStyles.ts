// The named styles of the OpenDocument export. Page, font and sizes are fixed:
// a draft for colleagues and supervisors, not the thesis's own print layout.
import type { NotesRestart } from "../../core/thesisTypes";
import { xmlText as x } from "../export/xmlText";

export const ODT_NAMESPACES =
  'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" ' +
  'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" ' +
  'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" ' +
  'xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0" ' +
  'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"';

export const XML_HEAD = '<?xml version="1.0" encoding="UTF-8"?>\n';

const FONT_FACES =
  "<office:font-face-decls>" +
  `<style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman" style:font-pitch="variable"/>` +
  `<style:font-face style:name="Liberation Sans" svg:font-family="'Liberation Sans'" style:font-family-generic="swiss" style:font-pitch="variable"/>` +
  "</office:font-face-decls>";

/** The language attributes of text: the script-specific ones too, so Arabic or Chinese text is checked in its language. */
function languageProps(lang: string): string {
  const [language = "it", region] = lang.split(/[-_]/);
  const base = x(language.toLowerCase());
  const country = region && /^[A-Za-z]{2}$/.test(region) ? x(region.toUpperCase()) : "none";
  return (
    `fo:language="${base}" fo:country="${country}" ` +
    `style:language-asian="${base}" style:country-asian="${country}" style:language-complex="${base}" style:country-complex="${country}"`
  );
}

function paragraphStyle(name: string, display: string, paragraph: string, textProps: string, extra = ""): string {
  return (
    `<style:style style:name="${name}" style:display-name="${display}" style:family="paragraph" style:parent-style-name="Standard"${extra}>` +
    (paragraph ? `<style:paragraph-properties ${paragraph}/>` : "") +
    (textProps ? `<style:text-properties ${textProps}/>` : "") +
    "</style:style>"
  );
}

const bold = 'fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold"';
const italic = 'fo:font-style="italic" style:font-style-asian="italic" style:font-style-complex="italic"';
const pt = (n: number) => `fo:font-size="${n}pt" style:font-size-asian="${n}pt" style:font-size-complex="${n}pt"`;
const heading = (level: number, above: number, below: number, size: number) =>
  paragraphStyle(
    `Heading_${level}`,
    `Heading ${level}`,
    `fo:margin-top="${above}cm" fo:margin-bottom="${below}cm" fo:text-align="start" fo:keep-with-next="always"`,
    `${pt(size)} ${bold}`,
    ` style:next-style-name="Standard" style:default-outline-level="${level}" style:class="text"`,
  );

export interface OdtStyleOptions {
  lang: string;
  sans: boolean;
  rightToLeft: boolean;
  notesRestart: NotesRestart;
}

export function stylesXml({ lang, sans, rightToLeft, notesRestart }: OdtStyleOptions): string {
  const font = sans ? "Liberation Sans" : "Liberation Serif";
  return (
    XML_HEAD +
    `<office:document-styles ${ODT_NAMESPACES} office:version="1.3">` +
    FONT_FACES +
    "<office:styles>" +
    '<style:default-style style:family="paragraph">' +
    '<style:paragraph-properties fo:text-align="justify" fo:line-height="150%" fo:orphans="2" fo:widows="2"/>' +
    `<style:text-properties style:font-name="${font}" style:font-name-asian="${font}" style:font-name-complex="${font}" ${pt(12)} ${languageProps(lang)}/>` +
    "</style:default-style>" +
    '<style:style style:name="Standard" style:family="paragraph" style:class="text"><style:paragraph-properties fo:margin-bottom="0.2cm" fo:text-align="justify"/></style:style>' +
    paragraphStyle("Title", "Title", 'fo:text-align="center" fo:margin-top="0.4cm" fo:margin-bottom="0.4cm"', `${pt(24)} ${bold}`) +
    paragraphStyle("Subtitle", "Subtitle", 'fo:text-align="center"', `${pt(16)} ${italic}`) +
    heading(1, 0.6, 0.4, 20) +
    heading(2, 0.5, 0.3, 15) +
    heading(3, 0.4, 0.2, 13) +
    paragraphStyle("Quote", "Quotations", 'fo:margin-left="1cm" fo:margin-right="1cm"', pt(11)) +
    paragraphStyle("Biblio", "Bibliography entry", 'fo:margin-left="1cm" fo:text-indent="-1cm" fo:text-align="start"', "") +
    paragraphStyle("Footnote", "Footnote", 'fo:margin-left="0.6cm" fo:text-indent="-0.6cm" fo:text-align="start"', pt(10)) +
    // Note numbers follow the thesis: again from 1 in each chapter, or on through the whole text.
    `<text:notes-configuration text:note-class="footnote" style:num-format="1" text:start-value="0" text:footnotes-position="page" text:start-numbering-at="${notesRestart === "continuous" ? "document" : "chapter"}"/>` +
    "</office:styles>" +
    '<office:automatic-styles><style:page-layout style:name="pm1">' +
    '<style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" style:print-orientation="portrait" ' +
    `fo:margin-top="2.5cm" fo:margin-bottom="2.5cm" fo:margin-left="3cm" fo:margin-right="2.5cm" style:writing-mode="${rightToLeft ? "rl-tb" : "lr-tb"}"/>` +
    "</style:page-layout></office:automatic-styles>" +
    '<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1"/></office:master-styles>' +
    "</office:document-styles>"
  );
}

function listStyle(name: string, level: (n: number) => [string, string]): string {
  let out = `<text:list-style style:name="${name}">`;
  for (let n = 1; n <= 5; n++) {
    const [open, close] = level(n);
    out += `${open}<style:list-level-properties text:space-before="${(0.6 * n).toFixed(1)}cm" text:min-label-width="0.6cm"/>${close}`;
  }
  return out + "</text:list-style>";
}

const textStyle = (name: string, props: string) => `<style:style style:name="${name}" style:family="text"><style:text-properties ${props}/></style:style>`;
const autoParagraph = (name: string, paragraph: string, textProps = "") =>
  `<style:style style:name="${name}" style:family="paragraph" style:parent-style-name="Standard"><style:paragraph-properties ${paragraph}/>` +
  (textProps ? `<style:text-properties ${textProps}/>` : "") +
  "</style:style>";

/** The styles content.xml defines for itself. */
export const CONTENT_STYLES =
  "<office:automatic-styles>" +
  textStyle("T_b", bold) +
  textStyle("T_i", italic) +
  textStyle("T_u", 'style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"') +
  textStyle("T_s", 'style:text-line-through-style="solid" style:text-line-through-type="single"') +
  autoParagraph("P_left", 'fo:text-align="start"') +
  autoParagraph("P_center", 'fo:text-align="center"') +
  autoParagraph("P_right", 'fo:text-align="end"') +
  autoParagraph("P_justify", 'fo:text-align="justify"') +
  autoParagraph("Caption", 'fo:text-align="center"', `${pt(10)} ${italic}`) +
  autoParagraph("ChapterKicker", 'fo:text-align="start"', `${pt(11)} fo:letter-spacing="0.05cm" fo:text-transform="uppercase"`) +
  autoParagraph("HR", 'fo:border-bottom="0.5pt solid #888888" fo:padding="0cm"') +
  autoParagraph("PageBreak", 'fo:break-before="page"') +
  '<style:style style:name="fr1" style:family="graphic"><style:graphic-properties style:vertical-pos="top" style:vertical-rel="baseline"/></style:style>' +
  listStyle("L_bullet", (n) => [`<text:list-level-style-bullet text:level="${n}" text:bullet-char="•">`, "</text:list-level-style-bullet>"]) +
  listStyle("L_number", (n) => [`<text:list-level-style-number text:level="${n}" style:num-suffix="." style:num-format="1">`, "</text:list-level-style-number>"]) +
  "</office:automatic-styles>";
