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

/** The assistant with the spelling checker's status at its top. */
function AssistantWithStatus() {
  const setting = useSettings((s) => spellcheckSetting(s.settings.spellcheck));
  return <AssistantPanel status={<ProofStatusLine store={proofStore} setting={setting} />} />;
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
