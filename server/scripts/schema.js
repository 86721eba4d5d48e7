// Creates the game's classes and their class-level permissions through the schemas API.
// Runs at every start: a class that exists gets its permissions set again and any missing field.
// Environment: PARSE_URL, APP_ID, MASTER_KEY.
'use strict';

const { CLASSES } = require('./classes');

const headers = {
  'X-Parse-Application-Id': process.env.APP_ID,
  'X-Parse-Master-Key': process.env.MASTER_KEY,
  'Content-Type': 'application/json',
};

async function request(method, path, body) {
  const res = await fetch(`${process.env.PARSE_URL}${path}`, {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(10000),
  });
  const text = await res.text();
  return { status: res.status, json: text ? JSON.parse(text) : {} };
}

function missingFields(wanted, existing) {
  const add = {};
  for (const [name, type] of Object.entries(wanted)) {
    if (!(name in existing)) add[name] = type;
  }
  return add;
}

async function applyClass(name, definition, existing) {
  const body = {
    className: name,
    fields: definition.fields,
    classLevelPermissions: definition.permissions,
  };
  if (existing) {
    body.fields = missingFields(definition.fields, existing.fields || {});
    const res = await request('PUT', `/schemas/${name}`, body);
    if (res.status !== 200) throw new Error(`${name}: ${JSON.stringify(res.json)}`);
    return 'updated';
  }
  const res = await request('POST', `/schemas/${name}`, body);
  if (res.status !== 200 && res.status !== 201) throw new Error(`${name}: ${JSON.stringify(res.json)}`);
  return 'created';
}

async function main() {
  const all = await request('GET', '/schemas');
  if (all.status !== 200) throw new Error(JSON.stringify(all.json));
  const existing = new Map((all.json.results || []).map((s) => [s.className, s]));
  for (const [name, definition] of Object.entries(CLASSES)) {
    const what = await applyClass(name, definition, existing.get(name));
    console.error(`server: class ${name} ${what}`);
  }
}

main().catch((err) => {
  console.error(`server: schema failed: ${err.message}`);
  process.exit(1);
});
