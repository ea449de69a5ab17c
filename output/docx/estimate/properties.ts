// Paragraph and run properties as Word resolves them: document defaults, then
// the paragraph style and the styles it is based on, then list numbering
// (indents), then what the paragraph or run says itself.
import { child, childrenNamed, numAttr, onOff, parseXml, type XmlElement } from "./xmlTree";

export interface TabStop {
  pos: number;
  type: string;
}

export interface ParaProps {
  /** Twips. */
  before: number;
  after: number;
  line: number;
  lineRule: string;
  left: number;
  right: number;
  firstLine: number;
  hanging: number;
  keepNext: boolean;
  keepLines: boolean;
  pageBreakBefore: boolean;
  widowControl: boolean;
  tabs: TabStop[];
  numId?: string;
  ilvl?: number;
}

export interface RunProps {
  font: string;
  /** Half-points. */
  size: number;
  bold: boolean;
  italic: boolean;
  caps: boolean;
  smallCaps: boolean;
  vertAlign: string;
  /** Twips. */
  spacing: number;
  scale: number;
  vanish: boolean;
}

const BASE_PARA: ParaProps = {
  before: 0,
  after: 0,
  line: 240,
  lineRule: "auto",
  left: 0,
  right: 0,
  firstLine: 0,
  hanging: 0,
  keepNext: false,
  keepLines: false,
  pageBreakBefore: false,
  widowControl: false,
  tabs: [],
};

const BASE_RUN: RunProps = { font: "Times New Roman", size: 20, bold: false, italic: false, caps: false, smallCaps: false, vertAlign: "baseline", spacing: 0, scale: 100, vanish: false };

const set = <T extends object, K extends keyof T>(out: Partial<T>, key: K, value: T[K] | undefined) => {
  if (value !== undefined) out[key] = value;
};

export function readPPr(pPr: XmlElement | undefined): Partial<ParaProps> {
  const out: Partial<ParaProps> = {};
  if (!pPr) return out;
  const spacing = child(pPr, "w:spacing");
  set(out, "before", numAttr(spacing, "w:before"));
  set(out, "after", numAttr(spacing, "w:after"));
  set(out, "line", numAttr(spacing, "w:line"));
  set(out, "lineRule", spacing?.attrs["w:lineRule"]);
  const ind = child(pPr, "w:ind");
  set(out, "left", numAttr(ind, "w:left") ?? numAttr(ind, "w:start"));
  set(out, "right", numAttr(ind, "w:right") ?? numAttr(ind, "w:end"));
  set(out, "firstLine", numAttr(ind, "w:firstLine"));
  set(out, "hanging", numAttr(ind, "w:hanging"));
  set(out, "keepNext", onOff(child(pPr, "w:keepNext")));
  set(out, "keepLines", onOff(child(pPr, "w:keepLines")));
  set(out, "pageBreakBefore", onOff(child(pPr, "w:pageBreakBefore")));
  set(out, "widowControl", onOff(child(pPr, "w:widowControl")));
  const tabs = child(pPr, "w:tabs");
  if (tabs) {
    out.tabs = childrenNamed(tabs, "w:tab")
      .filter((t) => t.attrs["w:val"] !== "clear")
      .map((t) => ({ pos: numAttr(t, "w:pos") ?? 0, type: t.attrs["w:val"] ?? "left" }));
  }
  const numPr = child(pPr, "w:numPr");
  if (numPr) {
    set(out, "numId", child(numPr, "w:numId")?.attrs["w:val"]);
    set(out, "ilvl", numAttr(child(numPr, "w:ilvl")));
  }
  return out;
}

export function readRPr(rPr: XmlElement | undefined): Partial<RunProps> {
  const out: Partial<RunProps> = {};
  if (!rPr) return out;
  const fonts = child(rPr, "w:rFonts");
  set(out, "font", fonts?.attrs["w:ascii"] ?? fonts?.attrs["w:hAnsi"]);
  set(out, "size", numAttr(child(rPr, "w:sz")));
  set(out, "bold", onOff(child(rPr, "w:b")));
  set(out, "italic", onOff(child(rPr, "w:i")));
  set(out, "caps", onOff(child(rPr, "w:caps")));
  set(out, "smallCaps", onOff(child(rPr, "w:smallCaps")));
  set(out, "vertAlign", child(rPr, "w:vertAlign")?.attrs["w:val"]);
  set(out, "spacing", numAttr(child(rPr, "w:spacing")));
  set(out, "scale", numAttr(child(rPr, "w:w")));
  set(out, "vanish", onOff(child(rPr, "w:vanish")));
  return out;
}

interface StyleDef {
  basedOn?: string;
  para: Partial<ParaProps>;
  run: Partial<RunProps>;
}

export interface StyleSheet {
  paragraph(styleId: string | undefined, direct: Partial<ParaProps>): ParaProps;
  run(paraStyle: string | undefined, charStyle: string | undefined, direct: Partial<RunProps>): RunProps;
  defaultParagraphStyle: string | undefined;
}

function numberingIndents(numberingXml: string | undefined): Map<string, Partial<ParaProps>> {
  const indents = new Map<string, Partial<ParaProps>>();
  if (!numberingXml) return indents;
  const root = child(parseXml(numberingXml), "w:numbering");
  const abstract = new Map<string, XmlElement>();
  for (const a of childrenNamed(root, "w:abstractNum")) abstract.set(a.attrs["w:abstractNumId"] ?? "", a);
  for (const num of childrenNamed(root, "w:num")) {
    const a = abstract.get(child(num, "w:abstractNumId")?.attrs["w:val"] ?? "");
    for (const lvl of childrenNamed(a, "w:lvl")) {
      const p = readPPr(child(lvl, "w:pPr"));
      indents.set(`${num.attrs["w:numId"]}/${lvl.attrs["w:ilvl"]}`, { left: p.left, hanging: p.hanging, firstLine: p.firstLine, tabs: p.tabs });
    }
  }
  return indents;
}

const defined = <T extends object>(props: Partial<T>): Partial<T> =>
  Object.fromEntries(Object.entries(props).filter(([, v]) => v !== undefined)) as Partial<T>;

export function readStyleSheet(stylesXml: string, numberingXml?: string): StyleSheet {
  const root = child(parseXml(stylesXml), "w:styles");
  const defaults = child(root, "w:docDefaults");
  const defaultPara = { ...BASE_PARA, ...readPPr(child(child(defaults, "w:pPrDefault"), "w:pPr")) };
  const defaultRun = { ...BASE_RUN, ...readRPr(child(child(defaults, "w:rPrDefault"), "w:rPr")) };
  const styles = new Map<string, StyleDef>();
  let defaultParagraphStyle: string | undefined;
  for (const style of childrenNamed(root, "w:style")) {
    const id = style.attrs["w:styleId"] ?? "";
    const isDefault = style.attrs["w:default"] === "1" || style.attrs["w:default"] === "true";
    if (style.attrs["w:type"] === "paragraph" && isDefault) defaultParagraphStyle = id;
    styles.set(id, { basedOn: child(style, "w:basedOn")?.attrs["w:val"], para: readPPr(child(style, "w:pPr")), run: readRPr(child(style, "w:rPr")) });
  }
  const chain = (id: string | undefined): StyleDef[] => {
    const out: StyleDef[] = [];
    const seen = new Set<string>();
    for (let at = id; at !== undefined && !seen.has(at); at = styles.get(at)?.basedOn) {
      seen.add(at);
      const def = styles.get(at);
      if (def) out.unshift(def);
    }
    return out;
  };
  const indents = numberingIndents(numberingXml);
  const paraCache = new Map<string, ParaProps>();
  const runCache = new Map<string, RunProps>();
  return {
    defaultParagraphStyle,
    paragraph(styleId, direct) {
      const id = styleId ?? defaultParagraphStyle ?? "";
      let base = paraCache.get(id);
      if (!base) {
        base = { ...defaultPara };
        for (const def of chain(id)) Object.assign(base, defined(def.para));
        paraCache.set(id, base);
      }
      const out = { ...base };
      const numId = direct.numId ?? base.numId;
      const ilvl = direct.ilvl ?? base.ilvl ?? 0;
      if (numId !== undefined && numId !== "0") Object.assign(out, defined(indents.get(`${numId}/${ilvl}`) ?? {}));
      return Object.assign(out, defined(direct));
    },
    run(paraStyle, charStyle, direct) {
      const key = `${paraStyle ?? defaultParagraphStyle ?? ""}|${charStyle ?? ""}`;
      let base = runCache.get(key);
      if (!base) {
        base = { ...defaultRun };
        for (const def of chain(paraStyle ?? defaultParagraphStyle)) Object.assign(base, defined(def.run));
        for (const def of chain(charStyle)) Object.assign(base, defined(def.run));
        runCache.set(key, base);
      }
      return Object.assign({ ...base }, defined(direct));
    },
  };
}
