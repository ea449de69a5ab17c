// The side panel beside the page. Each panel's view lives with its subsystem;
// this is the one place that maps the store's `panel` to it.
import type { ComponentType } from "react";
import type { PanelName } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";
import { SourcesPanel } from "../citations/views/SourcesPanel";
import { ResourcesPanel } from "../citations/views/ResourcesPanel";
import { LinksPanel } from "../editor/links/LinksPanel";
import { ImagesPanel } from "../editor/images/ImagesPanel";
import { AssistantPanel } from "../services/AssistantPanel";
import { ProofStatusLine } from "../aids/spelling/ProofStatusLine";
import { spellcheckSetting } from "../aids/spelling/proofStatus";
import { useSettings } from "./appSettings";
import { proofStore } from "./proofreading";
import { dictionaries, wiktionary } from "./dictionaries";
import type { LookUpWord } from "../services/DictionaryWordResults";

/** The student's thesauri first, then Wiktionary; a source that fails is left out. */
const lookUpWord: LookUpWord = async (word, lang) => {
  const [own, wiki] = await Promise.all([
    dictionaries.engine.synonyms(word, lang).catch(() => []),
    wiktionary.lookUp(word, lang)?.catch(() => null) ?? null,
  ]);
  return wiki ? [...own, wiki] : own;
};

/** The assistant with the spelling checker's status at its top and the dictionaries' answers for the word. */
function AssistantWithStatus() {
  const setting = useSettings((s) => spellcheckSetting(s.settings.spellcheck));
  return <AssistantPanel status={<ProofStatusLine store={proofStore} setting={setting} />} lookUpWord={lookUpWord} />;
}

const PANELS: Partial<Record<PanelName, ComponentType>> = {
  sources: SourcesPanel,
  resources: ResourcesPanel,
  links: LinksPanel,
  images: ImagesPanel,
  assistant: AssistantWithStatus,
};

export function PanelArea() {
  const panel = useThesis((s) => s.panel);
  const View = panel ? PANELS[panel] : undefined;
  if (!View) return null;
  return (
    <aside className="side-panel" data-panel={panel ?? undefined}>
      <View />
    </aside>
  );
}
