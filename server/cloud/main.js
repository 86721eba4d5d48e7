// Cloud code: ownership of user records and the one-time redemption of present codes.
'use strict';

const USER_RECORD = 'userrecord';
const PRESENT = 'present';
const TEXT_MAX = 64;
const CANDIDATES_MAX = 10;

// A record belongs to the player who created it: whatever ACL a client sends, the record gets
// read and write for its creator alone. An update by anybody else finds no record to change.
Parse.Cloud.beforeSave(USER_RECORD, (request) => {
  if (request.master) return;
  if (!request.user) {
    throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'a user record needs a signed-in player');
  }
  request.object.setACL(new Parse.ACL(request.user));
});

function textParam(params, name, allowEmpty) {
  const value = params[name] === undefined ? '' : params[name];
  if (typeof value !== 'string' || value.length > TEXT_MAX || (!allowEmpty && value === '')) {
    return null;
  }
  return value;
}

function noPresent() {
  return new Parse.Error(Parse.Error.OBJECT_NOT_FOUND, 'C0002');
}

// Claims one present: the atomic increment answers the new count, so exactly one caller sees 1.
async function claim(present) {
  present.increment('claims');
  await present.save(null, { useMasterKey: true });
  return present.get('claims') === 1;
}

// Finds an unused present with the passcode and marks it used; each present is granted once,
// however many calls race for it.
Parse.Cloud.define('redeemPresent', async (request) => {
  const params = request.params || {};
  const passcode = textParam(params, 'passcode', false);
  const userId = textParam(params, 'userId', true);
  const os = textParam(params, 'os', true);
  if (passcode === null) throw noPresent();
  if (userId === null || os === null) {
    throw new Parse.Error(Parse.Error.INVALID_VALUE, 'userId and os must be short texts');
  }
  const candidates = await new Parse.Query(PRESENT)
    .equalTo('passcode', passcode)
    .equalTo('used', 0)
    .limit(CANDIDATES_MAX)
    .find({ useMasterKey: true });
  for (const present of candidates) {
    if (!(await claim(present))) continue;
    present.set({ used: 1, os, userId });
    await present.save(null, { useMasterKey: true });
    return { type: present.get('type') };
  }
  throw noPresent();
});
